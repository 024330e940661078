// The club office: filing of notices, staff, portfolio, set-up and stream.
#include "club/contratosponsor.h"
#include "club/contratotv.h"
#include "club/entrenamientoclub.h"
#include "club/juiciodirectiva.h"
#include "club/vallas.h"
#include "comun.h"
#include "core/entrenamiento.h"
#include "core/estadioequipo.h"
#include "core/plantillasavisos.h"

namespace {

using C = CContextoJuego;

// A template of our own for the filing rules.
void PonerPlantilla(uint32_t tipo, uint8_t cola, uint8_t clase, uint8_t nivel)
{
    // The table lives in the game context, so emptying it here replaces every template the fixture
    // had. With a single row left, a notice of any other type finds no template until the table is
    // filled again.
    CPlantillasAvisos& t = *C::m_pPlantillasAvisos;
    t.Vaciar();
    t.SetSize(1);
    t[0].m_nTipo = tipo;
    t[0].m_nCola = cola;
    t[0].m_nClase = clase;
    t[0].m_nNivel = nivel;
}

// The queue holding the notice, or -1.
int ColaDe(const CHumanoEquipoClub& o, uint32_t tipo)
{
    // BuscarPrimero gives a negative index when the type is absent. Queues are tried from 0
    // upwards, so a notice filed twice is reported at its lowest queue only.
    for (int i = 0; i < CColasAvisos::kNumColas; ++i)
        if (o.m_Colas[i].BuscarPrimero(tipo) >= 0)
            return i;
    return -1;
}

// Builds a member of staff on the heap and keeps no hold on it. Each caller passes the pointer
// straight to SetEmpleado and never deletes it. The kind is narrowed to a byte, so it must fit in
// 0 to 255.
CEmpleado* Empleado(int tipo, int nivel)
{
    auto* e = new CEmpleado;
    e->m_nTipo = static_cast<uint8_t>(tipo);
    e->SetNombreNivel("X. Prueba", nivel);
    return e;
}

// Files one notice per queue, first with no staff and then with the matching sender hired. A queue
// whose sender is missing must hand its notice to queue 8: the row {4, 7} expects queue 8 at first
// and queue 4 once a kind 7 is in the office.
TEST_F(CPruebaClub, ReglasDeLasNueveColas)
{
    DarOficina();
    CHumanoEquipoClub& o = Oficina();
    o.VaciarEmpleados();
    // Queue of the template, staff kind that makes it present (-1: always).
    struct Caso {
        uint8_t cola;
        int tipoEmpleado;
    };
    const Caso casos[] = {{0, 2}, {1, 4}, {2, 5}, {3, -1}, {4, 7}, {5, 8}, {6, 9}, {7, 10}, {8, -1}};
    for (const Caso& c : casos) {
        // Class 0 and level 0 keep the filters by class and level out of the way, so only the
        // routing decides where the notice lands.
        PonerPlantilla(2000, c.cola, 0, 0);
        o.VaciarColasAvisos();
        // The previous row may have hired its sender. Without this, the check of the empty office
        // would depend on the order of the rows.
        o.VaciarEmpleados();
        o.RecibirAviso(CNXAviso(2000));
        EXPECT_EQ(ColaDe(o, 2000), c.tipoEmpleado < 0 ? c.cola : 8) << int(c.cola);
        if (c.tipoEmpleado >= 0) {
            o.VaciarColasAvisos();
            o.SetEmpleado(c.tipoEmpleado, Empleado(c.tipoEmpleado, 5));
            o.RecibirAviso(CNXAviso(2000));
            EXPECT_EQ(ColaDe(o, 2000), c.cola) << int(c.cola);
            // Queue 0 is the exception: hiring kind 2 opens it, yet its messages are attributed to
            // kind 11. In the other staffed queues both kinds are the same.
            EXPECT_EQ(TipoEmpleadoMensaje(c.cola), c.cola == 0 ? 11 : c.tipoEmpleado);
        }
    }
    // Queues run from 0 to 8, so 9 is the first index past them and must be answered with no
    // sender.
    EXPECT_FALSE(o.TieneRemitente(9));
}

TEST_F(CPruebaClub, NivelYClaseDescartanAvisos)
{
    DarOficina();
    CHumanoEquipoClub& o = Oficina();
    // A notice is kept only when its template's level is below this setting: with 2, level 1 is
    // filed while levels 2 and 3 are dropped.
    C::m_pOpciones->m_nNivelAvisos = 2;
    struct Caso {
        uint8_t clase, nivel;
        int opcion;  // option set, -1 none
        bool archivado;
    };
    // Class 3 is dropped under either option and filed when both are off, while class 2 survives
    // automatic finances. These rows use level 0, so the level cannot be what drops them.
    const Caso casos[] = {{0, 1, -1, true},          {0, 2, -1, false},
                          {0, 3, -1, false},         {3, 0, OPCION_MODO_ENTRENADOR, false},
                          {3, 0, OPCION_FINANZAS_AUTOMATICAS, false}, {3, 0, -1, true},
                          {2, 0, OPCION_FINANZAS_AUTOMATICAS, true}};
    for (const Caso& c : casos) {
        // Queue 3 needs no member of staff, so a count of 0 can only come from the filters.
        PonerPlantilla(2001, 3, c.clase, c.nivel);
        o.VaciarColasAvisos();
        // Both options are written on every pass, so one turned on by an earlier row does not leak
        // into the next.
        Opcion(OPCION_MODO_ENTRENADOR, c.opcion == OPCION_MODO_ENTRENADOR);
        Opcion(OPCION_FINANZAS_AUTOMATICAS, c.opcion == OPCION_FINANZAS_AUTOMATICAS);
        o.RecibirAviso(CNXAviso(2001));
        EXPECT_EQ(o.m_Colas.ContarAvisos(), c.archivado ? 1 : 0) << int(c.clase) << " " << int(c.nivel);
    }
    o.VaciarColasAvisos();
    o.RecibirAviso(CNXAviso(4444));  // no template: dropped
    EXPECT_EQ(o.m_Colas.ContarAvisos(), 0);
}

TEST_F(CPruebaClub, SecretarioDimensionaLaCartera)
{
    DarOficina();
    CHumanoEquipoClub& o = Oficina();
    struct Caso {
        int nivel, entradas;
    };
    // The order grows the portfolio from 6 to 15 entries and then shrinks it to 2, so replacing
    // the secretary is checked in both directions.
    for (const Caso& c : {Caso{3, 6}, Caso{9, 15}, Caso{1, 2}}) {
        o.SetEmpleado(EMPLEADO_SECRETARIO_TECNICO, Empleado(EMPLEADO_SECRETARIO_TECNICO, c.nivel));
        // This must stop the test on failure, because the checks below index the last entry, such
        // as 5 for a portfolio of 6.
        ASSERT_EQ(o.m_aCartera.GetNum(), c.entradas);
        EXPECT_EQ(o.m_aCartera[c.entradas - 1].m_nJugador, 0u);  // new entries are free
        EXPECT_EQ(o.m_aCartera[c.entradas - 1].m_bContento, 1);  // with the sixth state byte at 1
    }
    // A psychologist withdraws the reminder to hire one.
    o.RecibirAviso(CNXAviso(1052));
    EXPECT_EQ(o.m_Colas.ContarAvisos(), 1);
    // The hiring itself takes the notice out; no call to remove it is made.
    o.SetEmpleado(EMPLEADO_PSICOLOGO, Empleado(EMPLEADO_PSICOLOGO, 4));
    EXPECT_EQ(o.m_Colas.ContarAvisos(), 0);
}

// The starting staff follows the division: division 0 gives level 10 with four coaches, 4 gives
// level 6 with two, and 9 gives level 2 with one. Division 12 gives the same as 9, so the level
// stays at 2 that far down. A friendly has the observer alone, at level 10 whatever the division.
TEST_F(CPruebaClub, PlantillaInicialDeEmpleados)
{
    Opcion(OPCION_EMPLEADOS_INICIALES, true);
    struct Caso {
        int division, nivel, entrenadores;
        bool amistoso;
    };
    const Caso casos[] = {{0, 10, 4, false}, {9, 2, 1, false}, {12, 2, 1, false}, {4, 6, 2, false}, {3, 10, 0, true}};
    for (const Caso& c : casos) {
        Opcion(OPCION_AMISTOSO, c.amistoso);
        // A new office for each row, so staff from the row before cannot add to the counts.
        CHumanoEquipoClub o(c.division);
        o.Iniciar(0, c.division, 5.0, 22);
        int entrenadores = 0;
        // Coaches occupy slots 0 to 3, and a slot with nobody in it gives null.
        for (int k = 0; k < 4; ++k)
            if (CEmpleado* e = o.GetEmpleado(k)) {
                ++entrenadores;
                EXPECT_EQ(e->m_nNivel, c.nivel);
            }
        EXPECT_EQ(entrenadores, c.entrenadores) << c.division;
        ASSERT_NE(o.GetEmpleado(EMPLEADO_OBSERVADOR), nullptr);
        EXPECT_EQ(o.GetEmpleado(EMPLEADO_OBSERVADOR)->m_nNivel, c.amistoso ? 10 : c.nivel);
        // One observer, the coaches and six others: division 4 makes 1 + 2 + 6 = 9, division 0
        // makes 11.
        EXPECT_EQ(o.GetNumEmpleados(), c.amistoso ? 1 : 1 + c.entrenadores + 6);
    }
}

TEST_F(CPruebaClub, OficinaIdaYVuelta)
{
    DarOficina();
    CHumanoEquipoClub& o = Oficina();
    o.m_bCateringAutomatico = 1;
    o.m_bVallasAutomaticas = 1;
    o.m_nOfertaTV = 1;
    // The sponsor list is empty here, so index 0 points at nothing. The stream has to carry the
    // number as it is, without checking it against the list.
    o.m_nSponsorElegido = 0;
    auto* tv = new CContratoTV;
    tv->GenerarOferta(2, 22, true, true);
    o.m_aOfertasTV.Anadir(tv);
    // The second offer is a separate object, since one pointer must not sit in the list twice. The
    // first stays in the list, and so can still be compared with what was read.
    o.m_aOfertasTV.Anadir(new CContratoTV(*tv));
    o.SetEmpleado(EMPLEADO_JARDINERO, Empleado(EMPLEADO_JARDINERO, 7));
    o.ContarPartidoCompeticion(3000);
    o.ContarPartidoCompeticion(1);
    o.ContarPartidoCompeticion(3000);
    o.RecibirAviso(CNXAviso(1006));
    o.m_aBalances[3].m_Fecha = CNXDate(24, 7, 2000);
    o.m_aBalances[3].m_dSaldo = -12.5;
    // Asking for competition 1 in a statement without entries creates its entry, which is why the
    // office read back is checked at position 0.
    o.m_aBalances[3].GetEntradaCompeticion(1).m_fTaquilla = 99.0f;
    o.GetEntrenamiento()->AsignarJugador(5, 3, 9);
    CFlujoMemoria f;
    ASSERT_TRUE(o.Escribir(f));
    CLectorPrueba l(f.Bytes());
    CHumanoEquipoClub leida(2);
    ASSERT_TRUE(leida.Leer(kIdEquipo, l));
    // The reader must stop exactly at the end. A byte too few or too many would shift whatever is
    // read after the office in a longer stream.
    EXPECT_EQ(l.GetPosition(), l.GetSize());
    EXPECT_EQ(leida.m_nIndiceManager, 0u);
    EXPECT_EQ(leida.m_bCateringAutomatico, 1);
    EXPECT_EQ(leida.m_bTiendaAutomatica, 0);
    EXPECT_EQ(leida.m_bVallasAutomaticas, 1);
    EXPECT_EQ(leida.m_pContratoTV, nullptr);
    ASSERT_EQ(leida.m_aOfertasTV.GetNum(), 2);
    EXPECT_FALSE(leida.m_aOfertasTV[1]->Distinto(*tv));
    EXPECT_EQ(leida.m_nOfertaTV, 1);
    EXPECT_EQ(leida.m_aSponsors.GetNum(), 0);
    EXPECT_EQ(leida.m_nSponsorElegido, 0);
    EXPECT_EQ(leida.GetPartidosCompeticion(3000), 2);
    EXPECT_EQ(leida.GetPartidosCompeticion(1), 1);
    EXPECT_EQ(leida.GetPartidosCompeticion(2), 0);
    ASSERT_NE(leida.GetEmpleado(EMPLEADO_JARDINERO), nullptr);
    EXPECT_EQ(leida.GetEmpleado(EMPLEADO_JARDINERO)->m_nNivel, 7);
    EXPECT_EQ(leida.m_Colas.ContarAvisos(), 1);
    EXPECT_EQ(leida.m_aBalances[3].m_dSaldo, -12.5);
    EXPECT_EQ(leida.m_aBalances[3].m_aEntradas[0].m_fTaquilla, 99.0f);
    EXPECT_EQ(leida.GetEntrenamiento()->GetEjercicioJugador(5, 3), 9u);
    // Written again, the same bytes.
    CFlujoMemoria f2;
    // Comparing the bytes also covers stored fields that have no check of their own above.
    ASSERT_TRUE(leida.Escribir(f2));
    EXPECT_EQ(f.Bytes(), f2.Bytes());
    // A short stream fails without crashing, at every cut.
    for (size_t n = 0; n < f.Bytes().size(); n += 97) {
        // Cuts fall at 0, 97, 194 and so on, starting with an empty stream. The full length is
        // never reached, so every one of them must be refused.
        std::vector<uint8_t> corto(f.Bytes().begin(), f.Bytes().begin() + static_cast<long>(n));
        CLectorPrueba lc(corto);
        // Each cut gets its own office, which is then destroyed after a partial read, so the
        // destructor has to cope with a half-filled one.
        CHumanoEquipoClub otra(2);
        EXPECT_FALSE(otra.Leer(kIdEquipo, lc)) << n;
    }
}

TEST_F(CPruebaClub, AceptarOfertasDeTelevisionYSponsor)
{
    DarOficina();
    CHumanoEquipoClub& o = Oficina();
    for (uint32_t todos : {100u, 200u, 300u}) {
        auto* c = new CContratoTV;
        c->m_nTodos = todos;
        o.m_aOfertasTV.Anadir(c);
    }
    o.m_nOfertaTV = 1;
    const double antes = o.BalanceActual().m_dSaldo;
    o.AceptarOfertaTV(Equipo(), 1);
    ASSERT_NE(o.m_pContratoTV, nullptr);
    EXPECT_EQ(o.m_pContratoTV->m_nTodos, 200u);
    EXPECT_EQ(o.m_aOfertasTV.GetNum(), 0);
    EXPECT_EQ(o.m_nOfertaTV, -1);
    // The contract's figure is in millions: 200 becomes 200,000,000 in the running total, the
    // balance and the competition's entry alike.
    EXPECT_EQ(o.m_fTVAcumulado, 200000000.0f);
    EXPECT_DOUBLE_EQ(o.BalanceActual().m_dSaldo - antes, 200000000.0);
    EXPECT_EQ(o.BalanceActual().GetEntradaCompeticion(1).m_fTelevision, 200000000.0f);
    auto* s = new CContratoSponsor;
    s->m_fLiga = 5000000.0f;
    o.m_aSponsors.Anadir(s);
    o.m_nSponsorElegido = 3;  // out of range: nothing signed
    o.AceptarSponsor(Equipo(), 1);
    EXPECT_EQ(o.m_pSponsor, nullptr);
    // The choice is cleared even when nothing is signed, but the offer stays in the list, so
    // choosing index 0 afterwards still signs it.
    EXPECT_EQ(o.m_nSponsorElegido, -1);
    o.m_nSponsorElegido = 0;
    o.AceptarSponsor(Equipo(), 1);
    ASSERT_NE(o.m_pSponsor, nullptr);
    // Unlike the television figure, the sponsor's amount is already in full units and is booked
    // unscaled.
    EXPECT_EQ(o.m_fSponsorAcumulado, 5000000.0f);
    EXPECT_EQ(o.BalanceActual().GetEntradaCompeticion(1).m_fSponsor, 5000000.0f);
}

}  // namespace

namespace {

TEST_F(CPruebaClub, PasosDePartidoDeLaOficina)
{
    DarOficina(2, 30000);
    CHumanoEquipoClub& o = Oficina();
    // Sponsor offers before a league match of matchday 3: eight (level 2),
    // consecutive brands, the amount scaled by (102 - 2 x 3) / 100; notice 1527.
    o.IngresosTelevisionSponsor(Equipo(), 1, 1, 3, true);
    ASSERT_EQ(o.m_aSponsors.GetNum(), 8);
    // Brands wrap at 8: if the first offer is brand 6, the next are 7, 0, 1 and so on, so the
    // eight offers are all different.
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(o.m_aSponsors[i]->m_nMarca, (o.m_aSponsors[0]->m_nMarca + i) % 8);
    EXPECT_GE(o.m_Colas[3].BuscarPrimero(1527), 0);
    // Emptied so that the search after the next match can only find a new notice, not the one just
    // checked.
    o.VaciarColasAvisos();
    o.IngresosTelevisionSponsor(Equipo(), 1, 1, 4, true);  // offers again, no second notice
    EXPECT_LT(o.m_Colas[3].BuscarPrimero(1527), 0);
    o.IngresosTelevisionSponsor(Equipo(), 2, 1, 5, true);  // a cup match: no offers
    EXPECT_EQ(o.m_aSponsors.GetNum(), 8);
    // Read before the decision, because the offer object need not outlive the signing and the
    // clearing of the list.
    const float liga = o.m_aSponsors[2]->m_fLiga;
    o.m_nSponsorElegido = 2;
    o.DecidirOfertasTelevisionSponsor(Equipo());
    ASSERT_NE(o.m_pSponsor, nullptr);
    EXPECT_EQ(o.m_pSponsor->m_fLiga, liga);
    o.DecidirOfertasTelevisionSponsor(Equipo());  // the next match: the rest go
    EXPECT_EQ(o.m_aSponsors.GetNum(), 0);
    // Home matches: the week's spectators become their average on Sunday.
    o.PartidoEnCasa(Equipo(), 20000);
    o.PartidoEnCasa(Equipo(), 30000);
    o.EconomiaSemanal(Equipo());
    // Two matches, (20000 + 30000) / 2 = 25000.
    EXPECT_EQ(o.BalanceActual().m_nAsistencia, 25000u);
    // Gate receipts and premiums with the match's teams.
    o.AnotarTaquilla(1, 1000.0f, kIdEquipo, 7);
    EXPECT_EQ(o.BalanceActual().GetEntradaCompeticion(1).m_nVisitante, 7);
    EXPECT_EQ(o.BalanceActual().GetEntradaCompeticion(1).m_nPartidos, 1);
    o.AnotarPrimaPartido(500.0f, kIdEquipo, 7);
    EXPECT_EQ(o.BalanceActual().m_nVisitantePrima, 7);
    EXPECT_EQ(o.BalanceActual().m_anContadores[CONTADOR_PRIMAS], 1);
    o.PagarMulta(50.0f);
    EXPECT_EQ(o.BalanceActual().m_fMultas, 50.0f);
    // The hoardings after a home match: contracts age and offers come.
    o.m_bVallasAutomaticas = 1;
    o.RegistrarPartido(Equipo(), true);
    EXPECT_GT(o.m_pVallas->m_aContratos.GetNum(), 0);
    EXPECT_EQ(o.ActualizarCatering(Equipo()), 40);
}

}  // namespace

namespace {

// The team record reaches the office only through the core record's
// operations: they must land in the club model's office.
TEST_F(CPruebaClub, LaOficinaRespondeAlRegistroDelEquipo)
{
    DarOficina(2, 30000);
    // Held as the core type on purpose: each call below has to reach the club model's override for
    // Oficina() to show the effect.
    CHumanoEquipo* base = Equipo().m_pOficina;
    base->RecibirAviso(CNXAviso(1008));
    EXPECT_EQ(Oficina().m_Colas.ContarAvisos(), 1);
    Equipo().EnviarAviso(CNXAviso(1007));
    EXPECT_EQ(Oficina().m_Colas.ContarAvisos(), 2);
    // Removal is by type, so the 1008 filed first must remain.
    base->QuitarAvisosTipo(1007);
    EXPECT_EQ(Oficina().m_Colas.ContarAvisos(), 1);
    base->ContarPartidoCompeticion(1001);
    EXPECT_EQ(base->GetPartidosCompeticion(1001), 1);
    base->AbrirSemana(Equipo());
    EXPECT_EQ(base->GetFechaSemana(0), CNXDate(3, 7, 2000));
    EXPECT_DOUBLE_EQ(base->GetSaldoApertura(0), Equipo().m_dPresupuesto);
    base->PagarMulta(100.0f);
    EXPECT_EQ(Oficina().BalanceActual().m_fMultas, 100.0f);
    const CEstadioEquipo* estadio = Equipo().m_pEstadioEquipo;
    EXPECT_EQ(estadio->GetNumTiendas(), 1u);
    EXPECT_EQ(estadio->GetNivelRequisito(0), 2);  // category 2: 2, 1, 1, 2, 1
    EXPECT_EQ(estadio->GetNivelRequisito(1), 1);
    EXPECT_EQ(estadio->GetNivelRequisito(3), 2);
    CEntrenamiento* entrenamiento = base->m_pEntrenamiento;
    ASSERT_NE(entrenamiento, nullptr);
    // Assigned through the club's accessor and looked up through the core pointer: both must lead
    // to the same training object.
    Oficina().GetEntrenamiento()->AsignarJugador(3, 4, 1);
    EXPECT_TRUE(entrenamiento->ContarAsignaciones(3, CEntrenamiento::kTodosLosPlanes));
}

// A run of failed objective checks is one season's: five at a season's end and a failed first
// check in the next are no run of six, and the career's board keeps its manager; within a season
// the sixth dismisses him (the fans' notice).
TEST_F(CPruebaClub, LaRachaDeObjetivosFalladosEmpiezaConLaTemporada)
{
    Opcion(OPCION_CARRERA, true);
    DarOficina();
    for (uint32_t id = 1; id <= 16; ++id)
        AnadirJugador(id, 1000.0f);
    const struct {
        bool cambio;  // the season changes before the sixth check
        int motivo;
    } casos[] = {{false, 1014}, {true, 0}};
    // The case within one season runs first, because the other moves the date and changes the
    // season, and nothing turns that back.
    for (const auto& c : casos) {
        // Set again for each case, since the one before has changed it. In one season 5 + 1 = 6
        // gives reason 1014. Across the change the five must be cleared first, leaving 1 and
        // reason 0, no dismissal.
        Oficina().m_nObjetivosFallados = 5;
        if (c.cambio) {
            // The date is moved before the change of season is run, so the office makes the change
            // on a day of the new season.
            Fecha(2, 7, 2001);  // the next season's first Monday
            Oficina().CambioTemporada(Equipo());
        }
        ++Oficina().m_nObjetivosFallados;  // the next check fails
        EXPECT_EQ(MotivoDespidoDirectiva(Equipo()), c.motivo)
            << (c.cambio ? "across the season change" : "in one season");
    }
}

}  // namespace
