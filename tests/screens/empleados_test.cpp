// The staff screen and its two popups, driven by clicks on their own controls: the rows and photo
// boxes over the club's staff, the hire popup (market rows, the board's wage rule in coach mode,
// the replacement's question, the confidences) and the fire popup (marks dismissed only on OK).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/graficosglobales.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "club/balancesemanal.h"
#include "club/cajaequipo.h"
#include "club/humanoequipoclub.h"
#include "club/personalclub.h"
#include "core/dinero.h"
#include "core/empleados.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "screens/club/management/dlgcontratarempleado.h"
#include "screens/club/management/klbwinempleados.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_empleados.h"
#include "tinta_plena.h"
#include "comun/graficos_pantallas.h"
#include "graficos_globales_prueba.h"
#include "comun/idioma_restaurado.h"
#include "platform/lienzo/gfx/legibilidad.h"

namespace {

class Empleados : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        ClubDelManager();
        VaciarMercadoEmpleados();
        CContextoJuego::m_nSemana = 0;
        // Coach mode (the board's wage rule) only where a test turns it on.
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    }
    void TearDown() override
    {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
        PruebaClub::TearDown();
    }

    static CHumanoEquipoClub& Oficina() { return *OficinaClub(Club()); }
    static void Miembro(int tipo, uint16_t sueldo, const char* nombre, int nivel = 7)
    {
        ContratarEmpleado(Club(), tipo, nivel, sueldo, nombre);
    }
    static void Candidato(int tipo, uint16_t sueldo, const char* nombre)
    {
        CEmpleado e;
        e.m_nTipo = static_cast<uint8_t>(tipo);
        e.m_nNivel = 5;
        e.m_nSueldo = sueldo;
        e.SetNombre(nombre);
        (*CContextoJuego::m_pMercadoEmpleados)[tipo].Anadir(e);
    }
    static std::string NombreMiembro(int tipo)
    {
        const CEmpleado* e = Club().GetEmpleado(tipo);
        return e && e->m_pszNombre ? e->m_pszNombre : "";
    }
    static std::string NombreCandidato(CDlgContratarEmpleado& d, int fila)
    {
        const CEmpleado* e = d.Candidato(fila).GetCandidato();
        return e && e->m_pszNombre ? e->m_pszNombre : "";
    }
    static void Clic(CGFXGuion& g, uint32_t id)
    {
        g.Accion([id] { ASSERT_TRUE(GFXPostClickId(nullptr, id)) << id; });
    }
    // A replaced member's compensation, booked with the staff's wages.
    static double Rescisiones() { return CCajaEquipo(Club()).GetBalanceSemana(0)->m_fSalariosEmpleados; }
    static CManager& Manager() { return (*CContextoJuego::m_pListaManagers)[0]; }

};

TEST_F(Empleados, RowsShowEachKindAndPhotosOnlyTheGroupsTheClubHas)
{
    Miembro(EMPLEADO_ENTRENADOR_TECNICO, 43, "Torres");
    Miembro(EMPLEADO_MEDICO, 16, "Medina", 4);
    KLBWinEmpleados p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    const auto dibujo = Dibujar();
    for (int tipo = 0; tipo < CEmpleados::kNumTipos; ++tipo) {
        SCOPED_TRACE(tipo);
        ASSERT_TRUE(p.Fila(tipo).IsCreated());
        const std::vector<std::string> t = Textos(dibujo, &p.Fila(tipo));
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t[0], NombreTipoEmpleado(tipo));
        if (tipo != EMPLEADO_ENTRENADOR_TECNICO && tipo != EMPLEADO_MEDICO) {
            EXPECT_EQ(t.size(), 1u) << "a vacant kind shows its name alone";
        }
    }
    EXPECT_EQ(Textos(dibujo, &p.Fila(EMPLEADO_MEDICO)),
              (std::vector<std::string>{tx_empleados::TX_JEFE_MEDICO, "Medina", tx_MIXED::TX_SUELDO,
                                        "16.000.000 pts."}));
    // The coaches' box (any of kinds 0..3) and the doctor's have their photo.
    const bool conFoto[KLBWinEmpleados::kNumFotos] = {true, true, false, false, false, false, false, false};
    for (int i = 0; i < KLBWinEmpleados::kNumFotos; ++i)
        EXPECT_EQ(p.Foto(i).TieneFoto(), conFoto[i]) << KLBWinEmpleados::TipoDeFoto(i);
    EXPECT_TRUE(Contiene(Textos(dibujo, &p), tx_empleados::EMPL7));
}

TEST_F(Empleados, RowTextsReachTheirOwnColours)
{
    // A staff row's kind name, wage label and wage are plain captions, not a disabled control's: over
    // the screen's dark blue their glyphs reach their own colours.
    Miembro(EMPLEADO_MEDICO, 16, "Medina", 4);
    KLBWinEmpleados p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    CGFXSurface lienzo;
    PintarSobreFondo(p.Fila(EMPLEADO_MEDICO), lienzo, 0x1C345C);
    const int ancho = p.Fila(EMPLEADO_MEDICO).CliRect().right;
    const struct {
        const char* que;
        CRectangulo rc;
        uint32_t color;
    } casos[] = {{"kind name", CRectangulo(2, 0, ancho, 17), 0xD6F6FF},
                 {"wage label", CRectangulo(2, 39, ancho / 2, 56), 0xBEE696},
                 {"wage", CRectangulo(ancho / 2, 39, ancho - 6, 56), 0xBEE696}};
    for (const auto& c : casos)
        EXPECT_TRUE(AlcanzaColor(lienzo, c.rc, c.color)) << c.que << " never reaches its colour";
}

// A staff row's level stars stand light on the screen's dark blue (the black ones, made for the
// popups' light grounds, were a dark blot there), in the row's place for them right of the name.
TEST_F(Empleados, TheLevelStarsStandLightOnTheDarkRow)
{
    const CGraficosGlobalesPrueba graficos;
    ASSERT_TRUE(graficos.Cargados());
    ASSERT_FALSE(g_EstrellaGrandeClara[0].IsEmpty());
    for (int nivel : {1, 6, 10}) {
        SCOPED_TRACE(nivel);
        Miembro(EMPLEADO_MEDICO, 16, "Medina", nivel);
        KLBWinEmpleados p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        CGFXSurface lienzo;
        PintarSobreFondo(p.Fila(EMPLEADO_MEDICO), lienzo, 0x1C345C);
        const int ancho = p.Fila(EMPLEADO_MEDICO).CliRect().right;
        // The five stars' place ends 4 pixels inside the row.
        const int desde = ancho - 4 - 5 * g_EstrellaGrandeClara[0].Width();
        int claros = 0;
        for (int y = 19; y < 37; ++y)
            for (int x = desde; x < ancho; ++x) {
                const CColor c(lienzo.GetPixel(x, y) & 0xFFFFFF);
                claros += c.R() + c.G() + c.B() > 3 * 160;
            }
        EXPECT_GT(claros, 20) << claros << " light pixels where the stars stand";
        p.Close();
    }
}

// The top level's five stars stand whole inside their places: a right-column row's end short of the
// sections' panel (they ran 10 pixels under it), the fire popup's before its wage column and the
// hire popup's candidate's inside his row.
TEST_F(Empleados, TheTopLevelsStarsEndInsideTheirPlaces)
{
    const CGraficosGlobalesPrueba graficos;
    ASSERT_TRUE(graficos.Cargados());
    Miembro(EMPLEADO_PSICOLOGO, 16, "Medina", CEmpleado::kNivelMaximo);
    Candidato(EMPLEADO_PSICOLOGO, 9, "Prado");
    (*CContextoJuego::m_pMercadoEmpleados)[EMPLEADO_PSICOLOGO][0].m_nNivel = CEmpleado::kNivelMaximo;
    KLBWinEmpleados pantalla;
    ASSERT_NE(pantalla.Init(&m_Pantalla, &Club(), 0), 0);
    CDlgDespedirEmpleado despedir;
    ASSERT_TRUE(despedir.Crear(&m_Pantalla, &Club()));
    despedir.Show();
    CDlgContratarEmpleado contratar;
    ASSERT_TRUE(contratar.Crear(&m_Pantalla, &Club(), EMPLEADO_PSICOLOGO));
    contratar.Show();
    const CGFXSurface& grande = g_EstrellaGrandeClara[0];
    const CGFXSurface& mini = g_EstrellaMiniNegra[0];
    ASSERT_FALSE(grande.IsEmpty());
    ASSERT_FALSE(mini.IsEmpty());
    const struct {
        const char* donde;
        const CRORIridow* ventana;
        int alto;     // the stars' pictures' height
        int derecha;  // absolute x the stars must end by
    } casos[] = {
        {"staff row", &pantalla.Fila(EMPLEADO_PSICOLOGO), grande.Height(),
         pantalla.Fila(EMPLEADO_PSICOLOGO).GetAbsRect().right - 2},
        {"fire popup", &despedir, mini.Height(), despedir.GetAbsRect().left + 412},
        {"hire popup's candidate", &contratar.Candidato(0), mini.Height(), contratar.Candidato(0).GetAbsRect().left + 153},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.donde);
        GFXRepintarGrabandoDibujo();
        int estrellas = 0;
        for (const GFXLlamadaDibujo& d : GFXLlamadasDibujo()) {
            if (d.ventana != c.ventana || d.operacion != "DrawMix" || d.rc.Height() != c.alto)
                continue;
            ++estrellas;
            EXPECT_LE(d.rc.right, c.derecha) << "a star from x " << d.rc.left;
        }
        EXPECT_EQ(estrellas, 5);
    }
    despedir.Close();
    contratar.Close();
}

// A kind's duties stand in their two rows whatever their length in the language: as written where
// both rows fit, else the duties refilled into the two rows at their dashes, and what the second
// cannot hold shortened with dots; no row is wider than the box.
TEST(FilasObligacionesEmpleado, TheDutiesFitTheirTwoRows)
{
    const CGFXFontInfo& f = *GFXGetFontInfo("helcb11");
    const int ancho = CControlEmpleado::kAnchoObligaciones;
    const struct {
        const char* primera;
        const char* segunda;
        std::vector<std::string> esperadas;  // empty: only the widths are checked
    } casos[] = {
        {"Shooting - Zigzag runs", "", {"Shooting - Zigzag runs", ""}},
        {"Centres", "Coups francs", {"Centres", "Coups francs"}},
        {"Crossing practice - Free kick practice - Practice match", "", {}},
        {"Piggy in the middle - Dribbling - Winning the ball - Finishing - Piggy in the middle - Dribbling - "
         "Winning the ball - Finishing",
         "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.primera);
        const std::vector<std::string> filas = CControlEmpleado::FilasObligaciones(c.primera, c.segunda, f, ancho);
        ASSERT_EQ(filas.size(), 2u);
        for (const std::string& fila : filas)
            EXPECT_LE(f.TextWidth(fila.c_str()), ancho) << fila;
        if (!c.esperadas.empty()) {
            EXPECT_EQ(filas, c.esperadas);
        } else {
            // Refilled: the first row starts with the first duty, the second goes on from where it stops.
            const std::string todo = c.primera;
            EXPECT_EQ(todo.compare(0, filas[0].size(), filas[0]), 0) << filas[0];
            EXPECT_FALSE(filas[1].empty());
            const std::string resto = todo.substr(filas[0].size() + 3);
            const std::string segunda = filas[1].size() > 3 && filas[1].compare(filas[1].size() - 3, 3, "...") == 0
                                            ? filas[1].substr(0, filas[1].size() - 3)
                                            : filas[1];
            EXPECT_EQ(resto.compare(0, segunda.size(), segunda), 0) << filas[1];
        }
    }
}

TEST_F(Empleados, HireFromTheMarketMovesTheRowsUpAndTheConfidences)
{
    Candidato(EMPLEADO_ENTRENADOR_TACTICO, 43, "Primero");
    Candidato(EMPLEADO_ENTRENADOR_TACTICO, 9, "Segundo");
    CDlgContratarEmpleado d;
    ASSERT_TRUE(d.Crear(&m_Pantalla, &Club(), 0));
    d.Show();
    EXPECT_EQ(d.GetRect(), CRectangulo(149, 154, 650, 446));
    EXPECT_EQ(NombreCandidato(d, 0), "Primero");
    EXPECT_EQ(NombreCandidato(d, 1), "Segundo");
    EXPECT_EQ(NombreCandidato(d, 2), "");
    EXPECT_TRUE(d.BotonContratar(1).IsEnabled());
    EXPECT_FALSE(d.BotonContratar(2).IsEnabled()) << "a row without a candidate";
    EXPECT_EQ(d.Actual().GetMiembro(), nullptr);

    CGFXGuion g;
    Clic(g, CDlgContratarEmpleado::kIdPrimerContratar);
    g.Accion([&] {
        EXPECT_EQ(CRORIridow::modalWindow, &d) << "no question for a kind the club lacks";
        EXPECT_EQ(NombreMiembro(0), "Primero");
        EXPECT_EQ(d.Actual().GetMiembro(), Club().GetEmpleado(0));
        EXPECT_EQ(NombreCandidato(d, 0), "Segundo");
        EXPECT_FALSE(d.BotonContratar(1).IsEnabled());
        EXPECT_FALSE(d.BotonContratar(2).IsEnabled());
        EXPECT_EQ(Manager().m_nConfianzaDirectiva, 46);  // 43 / 10 = 4 each way
        EXPECT_EQ(Manager().m_nConfianzaPublico, 54);
    });
    // A kind with an empty market: three empty rows, three buttons off.
    Clic(g, CDlgContratarEmpleado::kIdPrimerTipo + EMPLEADO_PSICOLOGO);
    g.Accion([&] {
        EXPECT_EQ(d.GetTipo(), EMPLEADO_PSICOLOGO);
        for (int k = 0; k < CDlgContratarEmpleado::kNumTipos; ++k)
            EXPECT_EQ(d.BotonTipo(k).GetCheck(), k == EMPLEADO_PSICOLOGO ? 1 : 0) << k;
        EXPECT_STREQ(d.CabeceraActual().GetText(), "PSICÓLOGO ACTUAL");
        EXPECT_STREQ(d.CabeceraDisponibles().GetText(), "PSICÓLOGOS DISPONIBLES");
        for (int i = 0; i < CDlgContratarEmpleado::kNumFilas; ++i) {
            EXPECT_FALSE(d.BotonContratar(i).IsEnabled()) << i;
            EXPECT_EQ(NombreCandidato(d, i), "") << i;
        }
    });
    Clic(g, CDlgContratarEmpleado::kIdOk);
    EXPECT_EQ(g.EjecutarModal(d), 101);
}

TEST_F(Empleados, ReplacingAsksAndBooksTheCompensationOnlyWhenAccepted)
{
    for (const bool aceptar : {false, true}) {
        SCOPED_TRACE(aceptar);
        Miembro(EMPLEADO_OJEADOR, 20, "Viejo");
        (*CContextoJuego::m_pMercadoEmpleados)[EMPLEADO_OJEADOR].RemoveAll();
        Candidato(EMPLEADO_OJEADOR, 12, "Nuevo");
        Candidato(EMPLEADO_OJEADOR, 15, "Otro");
        CCajaEquipo(Club()).GetBalanceSemana(0)->Limpiar();
        CDlgContratarEmpleado d;
        ASSERT_TRUE(d.Crear(&m_Pantalla, &Club(), EMPLEADO_OJEADOR));
        d.Show();
    d.Show();
        CGFXGuion g;
        Clic(g, CDlgContratarEmpleado::kIdPrimerContratar);
        Responder(g, aceptar ? GFX_MB_SI : GFX_MB_NO);
        Clic(g, CDlgContratarEmpleado::kIdOk);
        EXPECT_EQ(g.EjecutarModal(d), 101);
        EXPECT_EQ(NombreMiembro(EMPLEADO_OJEADOR), aceptar ? "Nuevo" : "Viejo");
        EXPECT_EQ(NombreCandidato(d, 0), aceptar ? "Otro" : "Nuevo");
        EXPECT_EQ((*CContextoJuego::m_pMercadoEmpleados)[EMPLEADO_OJEADOR].GetNum(), aceptar ? 1 : 2);
        // Week 0: the whole season's 20 M and 80 % of it.
        EXPECT_NEAR(Rescisiones(), aceptar ? 36000000.0 : 0.0, 4.0);
    }
}

// The dismissal's question names what the dismissal then books: the rest of the season's wage and
// 80 % of a year's (it used to speak of the rest of the season alone, with no figure), whether the
// member is fired from the fire popup or replaced from the hire popup.
TEST_F(Empleados, TheDismissalQuestionNamesTheCompensationItBooks)
{
    const struct {
        uint32_t semana;
        uint16_t sueldo;  // millions a year
        const char* importe;
        double pesetas;
    } casos[] = {
        {0, 20, "36.000.000 pts.", 36000000.0},
        {26, 10, "13.000.000 pts.", 13000000.0},
        {51, 52, "42.600.000 pts.", 42600000.0},
    };
    for (const auto& c : casos) {
        for (const bool reemplazo : {false, true}) {
            SCOPED_TRACE(std::to_string(c.semana) + (reemplazo ? " replaced" : " fired"));
            CContextoJuego::m_nSemana = c.semana;
            Oficina().VaciarEmpleados();
            Miembro(EMPLEADO_OJEADOR, c.sueldo, "Viejo");
            CBalanceSemanal& balance = *CCajaEquipo(Club()).GetBalanceSemana(static_cast<int>(c.semana));
            balance.m_fSalariosEmpleados = 0.0f;
            char pregunta[1024];
            std::snprintf(pregunta, sizeof pregunta, tx_empleados::TEXTO_CONFIRMADESPEDIREMPLEADO, c.importe);
            CGFXGuion g;
            if (reemplazo) {
                (*CContextoJuego::m_pMercadoEmpleados)[EMPLEADO_OJEADOR].RemoveAll();
                Candidato(EMPLEADO_OJEADOR, 5, "Nuevo");
                CDlgContratarEmpleado d;
                ASSERT_TRUE(d.Crear(&m_Pantalla, &Club(), EMPLEADO_OJEADOR));
                d.Show();
                const std::string reemplazar = std::string(tx_empleados::TEXTO_YATIENESAUNO) + pregunta;
                Clic(g, CDlgContratarEmpleado::kIdPrimerContratar);
                Responder(g, GFX_MB_SI, reemplazar.c_str());
                Clic(g, CDlgContratarEmpleado::kIdOk);
                EXPECT_EQ(g.EjecutarModal(d), 101);
                EXPECT_EQ(NombreMiembro(EMPLEADO_OJEADOR), "Nuevo");
            } else {
                CDlgDespedirEmpleado d;
                ASSERT_TRUE(d.Crear(&m_Pantalla, &Club()));
                d.Show();
                Clic(g, CDlgDespedirEmpleado::kIdPrimerDespedir + EMPLEADO_OJEADOR);
                Responder(g, GFX_MB_SI, pregunta);
                Clic(g, CDlgDespedirEmpleado::kIdOk);
                EXPECT_EQ(g.EjecutarModal(d), static_cast<int>(CDlgDespedirEmpleado::kIdOk));
                EXPECT_EQ(Club().GetEmpleado(EMPLEADO_OJEADOR), nullptr);
            }
            EXPECT_NEAR(balance.m_fSalariosEmpleados, c.pesetas, 8.0);
        }
    }
}

TEST_F(Empleados, CoachModeRefusesAWageAboveFifteenPercentOfTheBudget)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    Club().m_dPresupuesto = 200000000.0;
    Candidato(EMPLEADO_JARDINERO, 31, "Caro");
    Candidato(EMPLEADO_JARDINERO, 30, "Justo");
    CDlgContratarEmpleado d;
    ASSERT_TRUE(d.Crear(&m_Pantalla, &Club(), EMPLEADO_JARDINERO));
    d.Show();
    CGFXGuion g;
    Clic(g, CDlgContratarEmpleado::kIdPrimerContratar);  // 31 M > 0.15 x 200 M
    g.Accion([] {
        auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(SinSaltos(m->Texto().GetText()), tx_empleados::TEXTO_EXCESIVOSUELDO);  // the window wraps the text
        EXPECT_EQ(m->GetNumBotones(), 1);
    });
    Responder(g, GFX_MB_ACEPTAR);
    g.Accion([&] {
        EXPECT_EQ(NombreMiembro(EMPLEADO_JARDINERO), "");
        EXPECT_EQ(NombreCandidato(d, 0), "Caro");
        EXPECT_EQ(Manager().m_nConfianzaDirectiva, 50);
    });
    Clic(g, CDlgContratarEmpleado::kIdPrimerContratar + 1);  // 30 M: exactly the limit
    Clic(g, CDlgContratarEmpleado::kIdOk);
    EXPECT_EQ(g.EjecutarModal(d), 101);
    EXPECT_EQ(NombreMiembro(EMPLEADO_JARDINERO), "Justo");
    EXPECT_EQ(NombreCandidato(d, 0), "Caro");
}

TEST_F(Empleados, FirePopupDismissesTheMarkedKindsOnlyOnOk)
{
    struct Caso {
        std::vector<std::pair<int, bool>> marcas;  // kind, answer to the question
        uint32_t fin;                              // OK or CANCELAR
        std::vector<int> quedan;                   // kinds still employed
    };
    const Caso casos[] = {
        {{{4, true}, {7, true}}, CDlgDespedirEmpleado::kIdOk, {5}},
        {{{4, true}, {7, false}}, CDlgDespedirEmpleado::kIdOk, {5, 7}},
        {{{4, true}, {5, true}, {7, true}}, CDlgDespedirEmpleado::kIdCancelar, {4, 5, 7}},
        {{}, CDlgDespedirEmpleado::kIdOk, {4, 5, 7}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quedan.size());
        Oficina().VaciarEmpleados();
        Miembro(4, 10, "Medina");
        Miembro(5, 10, "Prado");
        Miembro(7, 10, "Sanz");
        CDlgDespedirEmpleado d;
        ASSERT_TRUE(d.Crear(&m_Pantalla, &Club()));
        d.Show();
    d.Show();
        for (int tipo = 0; tipo < CEmpleados::kNumTipos; ++tipo)
            EXPECT_EQ(d.BotonDespedir(tipo).IsEnabled(), tipo == 4 || tipo == 5 || tipo == 7) << tipo;
        CGFXGuion g;
        for (const auto& [tipo, si] : c.marcas) {
            Clic(g, CDlgDespedirEmpleado::kIdPrimerDespedir + static_cast<uint32_t>(tipo));
            Responder(g, si ? GFX_MB_SI : GFX_MB_NO);
            g.Accion([&d, tipo = tipo, si = si] {
                EXPECT_EQ(d.Marcado(tipo), si);
                EXPECT_NE(Club().GetEmpleado(tipo), nullptr) << "nothing changes before OK";
            });
        }
        Clic(g, c.fin);
        EXPECT_EQ(g.EjecutarModal(d), static_cast<int>(c.fin));
        std::vector<int> quedan;
        for (int tipo = 0; tipo < CEmpleados::kNumTipos; ++tipo)
            if (Club().GetEmpleado(tipo))
                quedan.push_back(tipo);
        EXPECT_EQ(quedan, c.quedan);
    }
}

TEST_F(Empleados, TheScreenOpensTheHirePopupAndShowsTheNewMemberAfterIt)
{
    Candidato(EMPLEADO_ENTRENADOR_PORTEROS, 8, "Zamora");
    Candidato(EMPLEADO_ENTRENADOR_TACTICO, 8, "Lobo");
    KLBWinEmpleados p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_FALSE(p.Foto(0).TieneFoto());
    CGFXGuion g;
    g.Accion([] {
        auto* d = dynamic_cast<CDlgContratarEmpleado*>(CRORIridow::modalWindow);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetTipo(), 0) << "the tactical coach comes first";
        EXPECT_EQ(NombreCandidato(*d, 0), "Lobo");
    });
    Clic(g, CDlgContratarEmpleado::kIdPrimerTipo + EMPLEADO_ENTRENADOR_PORTEROS);
    Clic(g, CDlgContratarEmpleado::kIdPrimerContratar);
    Clic(g, CDlgContratarEmpleado::kIdOk);
    g.Encolar();
    ASSERT_TRUE(Pulsar(&p.BotonContratar()));
    EXPECT_EQ(NombreMiembro(EMPLEADO_ENTRENADOR_PORTEROS), "Zamora");
    EXPECT_EQ(NombreMiembro(EMPLEADO_ENTRENADOR_TACTICO), "");
    EXPECT_TRUE(p.Foto(0).TieneFoto()) << "the coaches' box takes its photo once a coach is there";
    EXPECT_TRUE(Contiene(Textos(Dibujar(), &p.Fila(EMPLEADO_ENTRENADOR_PORTEROS)), "Zamora"));

    // The fire popup from the screen: the goalkeeper coach marked and dismissed.
    CGFXGuion f;
    Clic(f, CDlgDespedirEmpleado::kIdPrimerDespedir + EMPLEADO_ENTRENADOR_PORTEROS);
    Responder(f, GFX_MB_SI);
    Clic(f, CDlgDespedirEmpleado::kIdOk);
    f.Encolar();
    ASSERT_TRUE(Pulsar(&p.BotonDespedir()));
    EXPECT_EQ(Club().GetEmpleado(EMPLEADO_ENTRENADOR_PORTEROS), nullptr);
    EXPECT_FALSE(p.Foto(0).TieneFoto());
}

// The hire popup's box of the kind's present member says the post is vacant when nobody holds it (it
// was left blank under its heading), and shows the member when somebody does.
TEST_F(Empleados, TheHirePopupSaysWhenThePostIsVacant)
{
    Miembro(EMPLEADO_OJEADOR, 3, "Fernando Barado");
    CDlgContratarEmpleado d;
    ASSERT_TRUE(d.Crear(&m_Pantalla, &Club(), 0));
    for (int tipo : {static_cast<int>(EMPLEADO_ENTRENADOR_TACTICO), static_cast<int>(EMPLEADO_OJEADOR)}) {
        SCOPED_TRACE(tipo);
        ASSERT_TRUE(PulsarId(&d, CDlgContratarEmpleado::kIdPrimerTipo + static_cast<uint32_t>(tipo)));
        ASSERT_EQ(d.GetTipo(), tipo);
        const std::vector<std::string> t = Textos(Dibujar(), &d.Actual());
        const bool vacante = Club().GetEmpleado(tipo) == nullptr;
        EXPECT_EQ(Contiene(t, tx_empleados::TX_PUESTOVACANTE), vacante);
        EXPECT_EQ(Contiene(t, "Fernando Barado"), !vacante);
    }
    d.Close();
}

// The buttons of the staff screen and of its hire and fire popups: each as large as its picture (none
// of it cut), inside its window (the screen's left of the sections' panel at x 670), clear of each
// other and of the controls beside them (a hire row's button of its candidate and of the next row).
TEST_F(Empleados, TheButtonsShowTheirWholePicturesApartFromEachOtherAndTheirRows)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    Candidato(EMPLEADO_ENTRENADOR_TACTICO, 43, "Primero");
    Candidato(EMPLEADO_ENTRENADOR_TACTICO, 9, "Segundo");
    Candidato(EMPLEADO_ENTRENADOR_TACTICO, 12, "Tercero");
    KLBWinEmpleados pantalla;
    ASSERT_NE(pantalla.Init(&m_Pantalla, &Club(), 0), 0);
    CDlgContratarEmpleado contratar;
    ASSERT_TRUE(contratar.Crear(&m_Pantalla, &Club(), 0));
    CDlgDespedirEmpleado despedir;
    ASSERT_TRUE(despedir.Crear(&m_Pantalla, &Club()));
    struct SVentana {
        const char* nombre;
        CRORIridow* ventana;
        int derecha;  // the right edge the buttons stay left of, in the window
        std::vector<CRORIridow*> botones, vecinos;
    };
    std::vector<SVentana> ventanas = {
        {"staff screen", &pantalla, 670, {&pantalla.BotonContratar(), &pantalla.BotonDespedir()}, {}},
        {"fire popup", &despedir, despedir.Width(), {&despedir.BotonOk(), &despedir.BotonCancelar()}, {}},
        {"hire popup", &contratar, contratar.Width(), {&contratar.BotonOk()}, {}},
    };
    for (int i = 0; i < CDlgContratarEmpleado::kNumFilas; ++i) {
        ventanas[2].botones.push_back(&contratar.BotonContratar(i));
        ventanas[2].vecinos.push_back(&contratar.Candidato(i));
    }
    for (const SVentana& v : ventanas) {
        SCOPED_TRACE(v.nombre);
        for (size_t a = 0; a < v.botones.size(); ++a) {
            const CRORIridow& b = *v.botones[a];
            const CRectangulo rc = b.GetRect();
            const CGFXSurface* imagen = b.GetImage(0);
            ASSERT_NE(imagen, nullptr) << a;
            EXPECT_EQ(rc.Size(), imagen->Size()) << "button " << a << " cuts or stretches its picture";
            EXPECT_GE(rc.left, 0) << a;
            EXPECT_LE(rc.right, v.derecha) << a;
            EXPECT_LE(rc.bottom, v.ventana->Height()) << a;
            for (size_t c = a + 1; c < v.botones.size(); ++c)
                EXPECT_TRUE(rc.Interseccion(v.botones[c]->GetRect()).IsEmpty()) << "buttons " << a << " and " << c;
            for (size_t c = 0; c < v.vecinos.size(); ++c)
                EXPECT_TRUE(rc.Interseccion(v.vecinos[c]->GetRect()).IsEmpty()) << "button " << a << " and row " << c;
        }
    }
    despedir.Close();
    contratar.Close();
}

// A member's name in the fire popup ends left of his level's stars (x 362 of the popup): a long one
// takes a narrower face or is shortened, never run under the stars.
// Every kind's name stands whole in the fire popup's column in every language, in a narrower face or
// its short form where it is long (the French doctor's ran into his name, cut).
TEST_F(Empleados, TheFirePopupsKindsStandWholeInEveryLanguage)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    const CIdiomaRestaurado restaurado(true);
    for (int tipo = 0; tipo < CEmpleados::kNumTipos; ++tipo)
        Miembro(tipo, 3, "Ana");
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        CDlgDespedirEmpleado d;
        ASSERT_TRUE(d.Crear(&m_Pantalla, &Club()));
        d.Show();
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.texto << " is cut";
        int tipos = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            for (int tipo = 0; tipo < CEmpleados::kNumTipos; ++tipo)
                if (t.texto == NombreTipoEmpleado(tipo) || t.texto == NombreCortoTipoEmpleado(tipo)) {
                    ++tipos;
                    ASSERT_FALSE(t.lineas.empty());
                    EXPECT_LE(t.lineas[0].right, d.GetAbsRect().left + 265) << t.texto;
                    break;
                }
        EXPECT_GE(tipos, CEmpleados::kNumTipos);
        GFXBorrarFaltasTexto();
        d.Close();
    }
}

TEST_F(Empleados, TheFirePopupsNamesEndLeftOfTheStars)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    const struct {
        int tipo;
        const char* nombre;
    } casos[] = {{EMPLEADO_OJEADOR, "Fernando Barado"}, {EMPLEADO_MEDICO, "Maximiliano Valdemorillo"},
                 {EMPLEADO_PSICOLOGO, "Ana"}};
    for (const auto& c : casos)
        Miembro(c.tipo, 3, c.nombre);
    CDlgDespedirEmpleado d;
    ASSERT_TRUE(d.Crear(&m_Pantalla, &Club()));
    d.Show();
    GFXRepintarComprobandoTextos();
    const int estrellas = d.GetAbsRect().left + 362;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string n = c.nombre;
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
            // The name, whole or shortened with dots.
            const bool suyo = t.texto == n || (t.texto.size() > 3 && t.texto.compare(t.texto.size() - 3, 3, "...") == 0 &&
                                               n.compare(0, t.texto.size() - 3, t.texto, 0, t.texto.size() - 3) == 0);
            if (!suyo || t.lineas.empty())
                continue;
            visto = true;
            EXPECT_LT(t.lineas[0].right, estrellas) << t.texto;
        }
        EXPECT_TRUE(visto);
    }
    EXPECT_TRUE(std::none_of(GFXFaltasTexto().begin(), GFXFaltasTexto().end(),
                             [](const GFXFaltaTexto& f) { return f.tipo == GFXFaltaTexto::kCortado; }));
    GFXBorrarFaltasTexto();
    d.Close();
}

// Every text of the fire popup reads on its picture, the title and the wage column's head with
// them (the light blue title stood faint on the light picture).
// The fire popup's texts, and the hire popup's with its candidates' rows (their names and wages
// were dark on the picture's blue), read on their pictures.
TEST_F(Empleados, TheStaffPopupsTextsReadOnTheirPictures)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    Miembro(EMPLEADO_OJEADOR, 3, "Fernando Barado");
    Candidato(EMPLEADO_OJEADOR, 21, "Zanoni");
    Candidato(EMPLEADO_OJEADOR, 49, "Steinmann");
    CDlgDespedirEmpleado despedir;
    CDlgContratarEmpleado contratar;
    const struct {
        const char* que;
        std::function<bool()> crear;  // makes and shows the popup
        CRORIridow* popup;
    } casos[] = {
        {"fire popup", [&] { return despedir.Crear(&m_Pantalla, &Club()) && (despedir.Show(), true); }, &despedir},
        {"hire popup",
         [&] { return contratar.Crear(&m_Pantalla, &Club(), EMPLEADO_OJEADOR) && (contratar.Show(), true); },
         &contratar},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(c.crear());
        GFXRepintarComprobandoTextos();
        int textos = 0;
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.tipo == GFXFaltaTexto::kContraste) {
                ADD_FAILURE() << f.texto << " at contrast " << f.contraste << " (" << f.control << ")";
            }
        for (const GFXLlamadaDibujo& l : Dibujar())
            textos += l.operacion == "Text" && (l.texto == "Zanoni" || l.texto == "Fernando Barado");
        EXPECT_GT(textos, 0) << "the rows were drawn";
        GFXBorrarFaltasTexto();
        c.popup->Close();
    }
}

TEST_F(Empleados, TheSampleWorldHasEveryPictureTheStaffScreensLoad)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    std::vector<std::string> rutas = {
        "Graficos\\Empleados\\fondo_contratar.jpg", "Graficos\\Empleados\\fondo_despedir.jpg",
        "Graficos\\Empleados\\foto_asistente.bmp",  "Graficos\\Empleados\\foto_asistente_alpha.bmp",
        "Graficos\\botones\\Otros\\bot_ro_on.bmp",  "Graficos\\botones\\Otros\\bot_ro_off.bmp",
        "Graficos\\botones\\General\\bot_on.bmp",   "Graficos\\botones\\General\\bot_off.bmp",
        "Graficos\\botones\\General\\bot_on_alpha.bmp", "Graficos\\botones\\General\\bot_off_alpha.bmp",
        "Graficos\\botones\\General\\bot07_on.bmp", "Graficos\\botones\\General\\bot07_off.bmp",
        "Graficos\\botones\\General\\bot07_on_alpha.bmp", "Graficos\\botones\\General\\bot07_off_alpha.bmp",
        "Graficos\\Estrellas\\estrella_big1_negra.bmp", "Graficos\\Estrellas\\estrella_big2_negra.bmp",
        "Graficos\\Estrellas\\estrella_mini1_negra.bmp", "Graficos\\Estrellas\\estrella_mini2_negra.bmp",
    };
    for (int carpeta : {0, 1, 2, 4, 5, 6, 7, 9})
        rutas.push_back("Graficos\\Empleados\\" + std::to_string(carpeta) + "\\foto_normal.bmp");
    for (const std::string& r : rutas) {
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r.c_str())) << r;
    }
    // The photo boxes then show the frame and the photo.
    Miembro(EMPLEADO_OJEADOR, 5, "Ortega");
    KLBWinEmpleados p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    const int caja = 7;  // the scout's box
    ASSERT_EQ(KLBWinEmpleados::TipoDeFoto(caja), EMPLEADO_OJEADOR);
    EXPECT_TRUE(p.Foto(caja).TieneFoto());
    GFXRepintarTodo();
    // The photo 14 and 7 pixels into the frame: the scout's own (folder 6), its face's middle as the
    // file holds it and unlike the frame's.
    const CRectangulo rc = p.Foto(caja).GetAbsRect();
    CGFXSurface foto;
    ASSERT_TRUE(foto.Create("Graficos\\Empleados\\6\\foto_normal.bmp", 0, -1, GFXGetDepth()));
    EXPECT_EQ(GFXPixel(rc.left + 14 + 26, rc.top + 7 + 15), foto.GetPixel(26, 15));
    EXPECT_NE(GFXPixel(rc.left + 14 + 26, rc.top + 7 + 15), GFXPixel(rc.left + 2, rc.top + 2));
}

// With the animated staff on, the photo boxes play their members' clips of the sample world's
// monitor set: the scout's box starts one after its wait, its face moves, and at the clip's end the
// still photo is back. With the option off the photos stay still.
TEST_F(Empleados, ThePhotoBoxesPlayTheMembersClipsWithTheAnimatedStaff)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    Miembro(EMPLEADO_OJEADOR, 5, "Ortega");
    const int caja = 7;
    ASSERT_EQ(KLBWinEmpleados::EmpleadoDeFoto(caja), 6);
    EXPECT_EQ(KLBWinEmpleados::EmpleadoDeFoto(0), 0) << "the coaches' box is the coach's tab";
    EXPECT_EQ(KLBWinEmpleados::EmpleadoDeFoto(1), 1) << "the doctor";
    EXPECT_EQ(KLBWinEmpleados::EmpleadoDeFoto(2), -1) << "the observer has no tab, nor clips";
    CGFXSurface foto;
    ASSERT_TRUE(foto.Create("Graficos\\Empleados\\6\\foto_normal.bmp", 0, -1, GFXGetDepth()));
    for (int animados : {1, 0}) {
        SCOPED_TRACE(animados);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_EMPLEADOS_ANIMADOS, animados);
        KLBWinEmpleados p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        // How many pixels of the drawn photo differ from the still photo.
        auto distintos = [&] {
            GFXRepintarTodo();
            const CRectangulo rc = p.Foto(caja).GetAbsRect();
            int n = 0;
            for (int y = 0; y < foto.Height(); ++y)
                for (int x = 0; x < foto.Width(); ++x)
                    n += GFXPixel(rc.left + 14 + x, rc.top + 7 + y) != foto.GetPixel(x, y);
            return n;
        };
        EXPECT_EQ(distintos(), 0);
        auto paso = [&p] { p.GFXEvTimer(KLBWinEmpleados::kTimerAnimacion, 0); };
        int pasos = 0;
        for (; pasos < 200 && !p.Foto(caja).Clip(); ++pasos)
            paso();
        if (!animados) {
            EXPECT_EQ(p.Foto(caja).Clip(), nullptr);
            EXPECT_EQ(distintos(), 0);
            continue;
        }
        ASSERT_NE(p.Foto(caja).Clip(), nullptr);
        // The boxes start one after another: the scout's, the eighth, after 5.3 s.
        EXPECT_EQ(pasos * KLBWinEmpleados::kPeriodoAnimacion_ms, 5300);
        int masMovido = 0;
        while (p.Foto(caja).Clip()) {
            masMovido = std::max(masMovido, distintos());
            paso();
        }
        EXPECT_GT(masMovido, 20) << "the face moves";
        EXPECT_EQ(distintos(), 0) << "the still photo again";
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_EMPLEADOS_ANIMADOS, 0);
}

}  // namespace
