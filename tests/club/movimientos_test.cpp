// Squad membership, player moves and loans: fees between the two clubs, the
// confidence bands, the board's mark, shirt numbers, release compensation,
// loans and their return, and a seeded run of moves that never loses or
// doubles a player nor creates money.
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "club/cajaequipo.h"
#include "club/entrenamientoclub.h"
#include "club/humanoequipoclub.h"
#include "club/instalarclub.h"
#include "club/movimientos.h"
#include "club/cesiones.h"
#include "club/ofertas.h"
#include "core/negociacion.h"
#include "core/peticioncesion.h"
#include "texts/tx_plantilla.h"
#include "comun.h"
#include "comun/plantilla_aviso.h"
#include "core/aviso.h"
#include "core/contextopasos.h"
#include "core/contrato.h"
#include "core/enlaceequipo.h"
#include "core/estadisticasmanager.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/listaultimosfichajes.h"
#include "core/manager.h"
#include "core/plantillasavisos.h"
#include "platform/win/crt.h"

namespace {

using C = CContextoJuego;

constexpr float kMMovimientos = 1000000.0f;
constexpr uint32_t kComprador = 200;  // a computer club, or the second manager's
constexpr uint32_t kIngles = 300;     // a computer club of the English league

class Movimientos : public CPruebaClub {
protected:
    void SetUp() override
    {
        CPruebaClub::SetUp();
        for (uint32_t id : {kComprador, kIngles, CEquipo::kIdLibres, CEquipo::kIdSegundaBolsa}) {
            CEquipo* e = C::m_pListaEquipos->m_aEquipos.Add();
            e->m_nId = id;
            e->m_nNivel = 3;
            e->m_nPais = 22;
            e->m_nPaisLiga = id == kIngles ? 30 : 22;
            e->SetPresupuesto(2000.0 * kMMovimientos);
            e->m_pEstadio = &m_Estadio2;
        }
        m_Estadio2.m_nAforo = 20000;
        m_pEquipo = EquipoPorId(kIdEquipo);  // the table moved when it grew
        m_pEquipo->m_nPaisLiga = 22;
        for (uint32_t tipo : {1037u, 1053u, 4003u})
            AsegurarPlantillaAviso(tipo);
    }

    using CPruebaClub::Equipo;
    CEquipo& Equipo(uint32_t id) { return *EquipoPorId(id); }

    // The second human manager takes team 200.
    void DarOficinaComprador()
    {
        C::m_pListaManagers->SetSize(2);
        (*C::m_pListaManagers)[1].m_nEquipo = kComprador;
        ASSERT_TRUE(PrepararOficinaClub(Equipo(kComprador), 1));
    }

    // A player of rating `media` (four equal basic skills) in a team's squad.
    CJugador* Nuevo(uint32_t id, uint32_t equipo, int media, uint8_t posicion = 10, uint8_t demarcacion = 2,
                    float sueldo = 10 * kMMovimientos, int nacimiento = 1975)
    {
        auto* j = new CJugador;
        j->m_nId = id;
        j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = j->m_nCalidad = static_cast<uint8_t>(media);
        j->m_aPosiciones[0] = posicion;
        j->m_nPosicion = posicion;
        j->m_nDemarcacion = demarcacion;
        j->m_FechaNacimiento = CNXDate(1, 1, nacimiento);
        j->m_Contrato.m_nEquipo = static_cast<uint16_t>(equipo);
        j->m_Contrato.m_fSueldo = sueldo;
        j->m_Contrato.m_fClausula = 50 * kMMovimientos;
        j->m_Contrato.m_nAnos = 3;
        j->m_Contrato.m_nAnosRestantes = 2;
        j->m_nAnimo2 = 80;
        j->m_nAnimo3 = 80;
        C::m_pListaJugadores->Insertar(j);
        CEquipo& e = Equipo(equipo);
        j->m_nEquipo = static_cast<uint16_t>(equipo);
        j->m_nHueco = static_cast<uint8_t>(e.GetNumJugadores() + 1);
        j->m_nHuecoGuardado = j->m_nHueco;
        j->m_nDorsal = j->m_nHueco;
        e.m_aPlantilla.Anadir(j);
        return j;
    }

    // An agreed contract with a team for a fee.
    static void Acordar(CJugador* j, uint32_t equipo, float traspaso, uint8_t clausulas = 0, bool segunda = false)
    {
        COfertaJugador o;
        o.CopiarContrato(j->m_Contrato);
        o.m_nEquipo = static_cast<uint16_t>(equipo);
        o.m_nAnos = 4;
        o.m_nClausulas = static_cast<uint8_t>(clausulas | (segunda ? 0x40 : 0));
        COfertaClub club;
        club.Iniciar(equipo, traspaso, 0, 0);
        auto* f = new CContratoFirmado;
        f->IniciarDesdeOferta(&o, &club);
        j->SetCesion(f);
    }

    static int Avisos(const CEquipo& e, uint32_t tipo)
    {
        const CHumanoEquipoClub* o = OficinaClub(e);
        if (!o)
            return 0;
        int n = 0;
        for (const CListaAvisos& cola : o->m_Colas.m_aColas)
            for (const CNXAviso& a : cola)
                n += a.m_nTipo == tipo ? 1 : 0;
        return n;
    }

    // Every team of the table whose squad or second list holds the player.
    static int Apariciones(uint32_t id)
    {
        int n = 0;
        for (const CEquipo& e : C::m_pListaEquipos->m_aEquipos)
            n += (e.EnPlantilla(id) ? 1 : 0) + (e.EstaEnSegundaLista(id) ? 1 : 0);
        return n;
    }

    static double DineroTotal()
    {
        double total = 0;
        for (const CEquipo& e : C::m_pListaEquipos->m_aEquipos)
            total += e.m_dPresupuesto;
        return total;
    }

    CEstadio m_Estadio2{};
};

// The seller's confidences by the fee's band, and by whether the fee paid the player's fixed
// release clause (the club was not asked: the fans leave the manager alone) or not (a sale his
// club agreed to: the fans hold it against him).
TEST_F(Movimientos, BandasDeTraspasoEnSusBordes)
{
    struct Caso {
        float traspaso;
        float clausula;  // his release clause
        bool fijada;     // the clause is a fixed one (a country whose contracts carry it)
        int directiva, publico;
    };
    const float kSinClausula = 50 * kMMovimientos;
    const Caso casos[] = {
        {1 * kMMovimientos, kSinClausula, false, 5, -3},
        {99999992.0f, kSinClausula, false, 5, -3},  // the float just below 100,000,000
        {100 * kMMovimientos, kSinClausula, false, 8, -4},
        {999999936.0f, kSinClausula, false, 8, -4},  // the float just below 1,000,000,000
        {1000 * kMMovimientos, kSinClausula, false, 10, -5},
        {5000 * kMMovimientos, kSinClausula, false, 10, -5},
        // A fee of the clause's amount where the clause is not a fixed one: a sale agreed.
        {1000 * kMMovimientos, 1000 * kMMovimientos, false, 10, -5},
        // A fixed clause paid, exactly or over, in each band.
        {40 * kMMovimientos, 40 * kMMovimientos, true, 5, 0},
        {700 * kMMovimientos, 700 * kMMovimientos, true, 8, 0},
        {2000 * kMMovimientos, 1500 * kMMovimientos, true, 10, 0},
        // A fee under the fixed clause was his club's to refuse: a sale agreed.
        {699 * kMMovimientos, 700 * kMMovimientos, true, 8, -4},
        {1500 * kMMovimientos, 1600 * kMMovimientos, true, 10, -5},
    };
    DarOficina();
    uint32_t id = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "fee " << c.traspaso << ", clause " << c.clausula
                                        << (c.fijada ? " (fixed)" : ""));
        CContrato contrato;
        contrato.m_fClausula = c.clausula;
        contrato.m_nFlags = c.fijada ? CContrato::kClausulaFijada : 0;
        const bool pagada = ClausulaPagada(contrato, c.traspaso);
        int d = 0;
        int p = 0;
        ConfianzaPorTraspaso(c.traspaso, d, p, pagada);
        EXPECT_EQ(d, c.directiva);
        EXPECT_EQ(p, c.publico);
        // The human seller's manager feels the same when the fee arrives.
        CManager& m = *Equipo().GetManager();
        m.m_nConfianzaDirectiva = 50;
        m.m_nConfianzaPublico = 50;
        CJugador* j = Nuevo(id++, kIdEquipo, 70);
        j->m_Contrato.m_fClausula = c.clausula;
        if (c.fijada)
            j->m_Contrato.m_nFlags |= CContrato::kClausulaFijada;
        Acordar(j, kComprador, c.traspaso);
        Fichar(Equipo(kComprador), j);
        EXPECT_EQ(m.m_nConfianzaDirectiva, 50 + c.directiva);
        EXPECT_EQ(m.m_nConfianzaPublico, 50 + c.publico);
    }
}

TEST_F(Movimientos, UnTraspasoPasaElDineroYAlJugador)
{
    DarOficina();
    CJugador* j = Nuevo(7, kIdEquipo, 75);
    Nuevo(8, kIdEquipo, 60);
    const double total = DineroTotal();
    const double caja = Equipo().m_dPresupuesto;
    const double presupuesto = Equipo(kComprador).m_dPresupuesto;
    Acordar(j, kComprador, 300 * kMMovimientos);
    Fichar(Equipo(kComprador), j);
    // Exactly one squad, the buyer's, under the new contract.
    EXPECT_EQ(Apariciones(7), 1);
    EXPECT_TRUE(Equipo(kComprador).EnPlantilla(7));
    EXPECT_EQ(j->m_nEquipo, kComprador);
    EXPECT_EQ(j->m_Contrato.m_nEquipo, kComprador);
    EXPECT_EQ(j->m_Contrato.m_nAnos, 4);
    EXPECT_EQ(j->m_Contrato.m_nAnosRestantes, 4);
    EXPECT_EQ(j->m_pCesion, nullptr);
    EXPECT_EQ(Equipo().GetNumJugadores(), 1);
    // The fee leaves the buyer's budget and reaches the seller's cash book.
    EXPECT_DOUBLE_EQ(Equipo().m_dPresupuesto, caja + 300 * kMMovimientos);
    EXPECT_DOUBLE_EQ(Equipo(kComprador).m_dPresupuesto, presupuesto - 300 * kMMovimientos);
    EXPECT_DOUBLE_EQ(DineroTotal(), total);
    EXPECT_EQ(Oficina().m_aBalances[0].m_fVentas, 300 * kMMovimientos);
    // The latest transfers have the move.
    ASSERT_EQ(C::m_pUltimosFichajes->GetNum(), 1);
    const CFichajeReciente& f = (*C::m_pUltimosFichajes)[0];
    EXPECT_EQ(f.m_nEquipoNuevo, kComprador);
    EXPECT_EQ(f.m_nEquipoAnterior, kIdEquipo);
    EXPECT_EQ(f.m_fImporte, 300 * kMMovimientos);
    EXPECT_EQ(f.m_nAnos, 4);
    // Nothing without an agreed contract.
    Fichar(Equipo(), j);
    EXPECT_TRUE(Equipo(kComprador).EnPlantilla(7));
    EXPECT_EQ(C::m_pUltimosFichajes->GetNum(), 1);
}

TEST_F(Movimientos, ElCompradorHumanoPagaYSuDirectivaJuzga)
{
    struct Caso {
        float traspaso;
        double apertura;    // the balance when the week's statement opened
        int directiva;
        uint8_t clausulas;  // house and car costs a bonus
        uint32_t vendedor = kIdEquipo;
        float compra = traspaso;  // what the manager's purchases count
    };
    const Caso casos[] = {
        {100 * kMMovimientos, 301 * kMMovimientos, -1, 0},  // more than three times the fee
        {100 * kMMovimientos, 300 * kMMovimientos, -5, 0},  // not more
        {0, 0, 3, 0},                  // a free signing
        {50 * kMMovimientos, 1000 * kMMovimientos, -1, CContrato::kCasaCoche},
        // A free agent whose agreed terms still name a fee: he signs free, and neither the
        // manager's purchases nor his dearest signing count it.
        {900 * kMMovimientos, 0, 3, 0, CEquipo::kIdLibres, 0},
        // So does a boy of the youth pool: the pool is no club to pay.
        {900 * kMMovimientos, 0, 3, 0, CEquipo::kIdSegundaBolsa, 0},
    };
    DarOficina();
    DarOficinaComprador();
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CEquipo& comprador = Equipo(kComprador);
        CHumanoEquipoClub& oficina = *OficinaClub(comprador);
        oficina.m_adApertura[0] = c.apertura;
        CManager& m = *comprador.GetManager();
        m.m_nConfianzaDirectiva = 50;
        m.m_nConfianzaPublico = 50;
        const float comprasAntes = m.m_fCompras;
        const double total = DineroTotal();
        const float bonus = oficina.m_aBalances[0].m_fBonus;
        CJugador* j = Nuevo(id++, c.vendedor, 70);
        Acordar(j, kComprador, c.traspaso, c.clausulas);
        Fichar(comprador, j);
        EXPECT_EQ(m.m_nConfianzaDirectiva, 50 + c.directiva) << c.traspaso;
        EXPECT_EQ(m.m_nConfianzaPublico, 55) << c.traspaso;
        EXPECT_EQ(m.m_fCompras - comprasAntes, c.compra);
        const float casa = c.clausulas ? 200 * kMMovimientos : 0.0f;
        EXPECT_EQ(oficina.m_aBalances[0].m_fBonus - bonus, casa);
        // Between two human clubs only the bonus leaves the game's money.
        EXPECT_NEAR(DineroTotal(), total - casa, 1.0) << c.traspaso;
    }
    // The season records keep the dearest signing and sale.
    const CEstadisticasManager* compras = Equipo(kComprador).GetManager()->GetRecordsTemporada();
    const CEstadisticasManager* ventas = Equipo().GetManager()->GetRecordsTemporada();
    ASSERT_NE(compras, nullptr);
    ASSERT_NE(ventas, nullptr);
    EXPECT_EQ(compras->m_FichajeMasCaro.m_Valor, 100 * kMMovimientos);
    EXPECT_EQ(ventas->m_VentaMasCara.m_Valor, 100 * kMMovimientos);
    // Each arrival also refreshed the best eleven from the squad.
    uint32_t valorado = 0;
    for (const COnceManager& o : compras->m_aOnce)
        valorado = o.m_nValoracion > valorado ? o.m_nValoracion : valorado;
    EXPECT_EQ(valorado, 70u);
    EXPECT_EQ(Equipo(kComprador).GetManager()->m_fCompras, 250 * kMMovimientos);
    // The seller's manager counts the sales of players who left with a fee.
    EXPECT_EQ(Equipo().GetManager()->m_fVentas, 250 * kMMovimientos);
}

// Only a transfer out adds to the manager's sales, with the fee his club was paid; every other
// way of leaving the squad leaves the total alone, though the player still carries an agreed
// contract with a fee from some earlier deal.
TEST_F(Movimientos, SoloUnTraspasoCuentaComoVenta)
{
    enum class Salida { Traspaso, TraspasoCedido, FinContrato, Retirada, FinCesion, Despido };
    struct Caso {
        const char* nombre;
        Salida salida;
        float acordado;  // the fee on the agreed contract he carries
        float ventas;    // what the sales total gains
    };
    const Caso casos[] = {
        {"sold", Salida::Traspaso, 120 * kMMovimientos, 120 * kMMovimientos},
        {"sold while out on loan", Salida::TraspasoCedido, 90 * kMMovimientos, 90 * kMMovimientos},
        {"contract ended", Salida::FinContrato, 80 * kMMovimientos, 0.0f},
        {"retired", Salida::Retirada, 70 * kMMovimientos, 0.0f},
        {"loan ended", Salida::FinCesion, 60 * kMMovimientos, 0.0f},
        {"released", Salida::Despido, 50 * kMMovimientos, 0.0f},
    };
    DarOficina();
    CManager& m = *Equipo().GetManager();
    uint32_t id = 1;
    for (const Caso& c : casos) {
        const float antes = m.m_fVentas;
        switch (c.salida) {
        case Salida::Traspaso: {
            CJugador* j = Nuevo(id, kIdEquipo, 70);
            Acordar(j, kComprador, c.acordado);
            QuitarJugador(Equipo(), id);
            Fichar(Equipo(kComprador), j);
            break;
        }
        case Salida::TraspasoCedido: {
            CJugador* j = Nuevo(id, kIdEquipo, 70);
            Ceder(Equipo(), id, kComprador);
            ASSERT_TRUE(Equipo(kComprador).EnPlantilla(id)) << c.nombre;
            Acordar(j, kIngles, c.acordado);
            QuitarJugador(Equipo(kComprador), id);
            Fichar(Equipo(kIngles), j);
            break;
        }
        case Salida::FinContrato: {
            CJugador* j = Nuevo(id, kIdEquipo, 70);
            j->m_Contrato.m_nAnosRestantes = 0;
            Acordar(j, CEquipo::kIdLibres, c.acordado);
            QuitarJugador(Equipo(), id);
            Fichar(Equipo(CEquipo::kIdLibres), j);
            break;
        }
        case Salida::Retirada: {
            CJugador* j = Nuevo(id, kIdEquipo, 70);
            Acordar(j, kComprador, c.acordado);
            QuitarJugador(Equipo(), id);
            break;
        }
        case Salida::FinCesion: {
            CJugador* j = Nuevo(id, kComprador, 70);
            Ceder(Equipo(kComprador), id, kIdEquipo);
            ASSERT_TRUE(Equipo().EnPlantilla(id)) << c.nombre;
            Acordar(j, kComprador, c.acordado);
            RecuperarCedido(Equipo(kComprador), id);
            ASSERT_FALSE(Equipo().EnPlantilla(id)) << c.nombre;
            break;
        }
        case Salida::Despido: {
            CJugador* j = Nuevo(id, kIdEquipo, 70);
            Acordar(j, kComprador, c.acordado);
            DespedirJugador(Equipo(), id);
            break;
        }
        }
        EXPECT_FALSE(Equipo().EnPlantilla(id)) << c.nombre;
        EXPECT_EQ(m.m_fVentas - antes, c.ventas) << c.nombre;
        ++id;
    }
}

TEST_F(Movimientos, AvisoDePlantillaLarga)
{
    struct Caso {
        int plantilla;  // squad before the signing
        int avisos;
    };
    const Caso casos[] = {{24, 0}, {25, 1}};
    for (const Caso& c : casos) {
        DarOficina();
        Oficina().m_Colas.VaciarColasAvisos();
        Equipo().m_aPlantilla.RemoveAll();
        for (int i = 0; i < c.plantilla; ++i)
            Nuevo(static_cast<uint32_t>(100 * c.plantilla + i), kIdEquipo, 50);
        CJugador* j = Nuevo(static_cast<uint32_t>(100 * c.plantilla + 99), kComprador, 60);
        Acordar(j, kIdEquipo, 10 * kMMovimientos);
        Fichar(Equipo(), j);
        EXPECT_EQ(Equipo().GetNumJugadores(), c.plantilla + 1);
        EXPECT_EQ(Avisos(Equipo(), 1053), c.avisos) << c.plantilla;
    }
}

TEST_F(Movimientos, NotaDeLaDirectivaPorFichaje)
{
    struct Caso {
        int media, mediaPlantilla;
        bool traspaso;
        uint8_t nota;
    };
    const Caso casos[] = {
        {50, 60, true, 110},  {50, 60, false, 168},  // 10 below the squad
        {51, 60, true, 198},  {51, 60, false, 0},    // within 10
        {69, 60, true, 198},  {70, 60, true, 160},   // 10 above
        {70, 60, false, 218}, {90, 9, true, 110},    // no squad to speak of: the first row
        {90, 9, false, 168},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NotaFichaje(c.media, c.mediaPlantilla, c.traspaso), c.nota) << c.media << " " << c.mediaPlantilla;
    // A signing gives the board its mark for the transfers criterion.
    for (int i = 0; i < 5; ++i)
        Nuevo(static_cast<uint32_t>(50 + i), kComprador, 60);
    CJugador* j = Nuevo(1, kIdEquipo, 80);
    Acordar(j, kComprador, 20 * kMMovimientos);
    Fichar(Equipo(kComprador), j);
    EXPECT_EQ(Equipo(kComprador).m_Evaluacion.GetMedia(7), 160u);
}

TEST_F(Movimientos, AlSegundoEquipoConElAcuerdo)
{
    CJugador* j = Nuevo(5, kComprador, 60);
    Acordar(j, kIdEquipo, 0, 0, true);
    Fichar(Equipo(), j);
    EXPECT_TRUE(Equipo().EstaEnSegundaLista(5));
    EXPECT_FALSE(Equipo().EnPlantilla(5));
    EXPECT_EQ(j->m_nHueco, CJugador::kSinHueco);
    EXPECT_EQ(Apariciones(5), 1);
    // Back into the squad, happy.
    j->m_nAnimo1 = 10;
    RecuperarJugador(Equipo(), 5);
    EXPECT_TRUE(Equipo().EnPlantilla(5));
    EXPECT_FALSE(Equipo().EstaEnSegundaLista(5));
    EXPECT_EQ(j->m_nAnimo1, 99);
    EXPECT_EQ(Apariciones(5), 1);
}

// A youth player whose skills lie below his own: youth training brings them back a point at a time,
// and the week they are within reach of the first team the youth coach says so, once; out of
// training he stays as he is.
TEST_F(Movimientos, ElEntrenamientoJuvenilDevuelveLasCualidades)
{
    struct Caso {
        const char* nombre;
        uint8_t entrena;
        bool recupera;
    };
    const Caso casos[] = {{"in youth training", 1, true}, {"out of it", 0, false}};
    DarOficina();
    AsegurarPlantillaAviso(1025);
    uint32_t id = 5;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CJugador* j = Nuevo(id, kComprador, 60);
        Acordar(j, kIdEquipo, 0, 0, true);
        Fichar(Equipo(), j);
        ASSERT_TRUE(Equipo().EstaEnSegundaLista(id));
        for (int q = CUALIDAD_VELOCIDAD; q <= CUALIDAD_CALIDAD; ++q) {
            j->m_aOriginales[q] = 60;
            j->SetCualidad(q, 35);
        }
        j->m_nReservado = c.entrena;
        Oficina().m_Colas.VaciarColasAvisos();
        for (int semana = 0; semana < 80; ++semana)
            Equipo().PasoSemanal();
        EXPECT_EQ(j->ConservaCualidades(), c.recupera);
        EXPECT_EQ(Avisos(Equipo(), 1025), c.recupera ? 1 : 0);
        if (!c.recupera)
            EXPECT_EQ(j->m_nCalidad, 35);
        ++id;
    }
}

TEST_F(Movimientos, Dorsales)
{
    struct Caso {
        uint8_t demarcacion, dorsal, esperado;
    };
    // Numbers 1, 2, 3, 9 and 10 are taken.
    const Caso casos[] = {
        {0, 1, 4},   // a goalkeeper from 1
        {3, 9, 11},  // a forward from 9
        {1, 2, 4},   // the rest from 2
        {1, 0, 4},   // no number yet
        {2, 7, 7},   // a free number stays
        {2, 50, 50},
        {2, 51, 4},  // above 50 always changes
        {3, 200, 11},
    };
    for (uint8_t n : {1, 2, 3, 9, 10})
        Nuevo(n, kIdEquipo, 60)->m_nDorsal = n;
    for (const Caso& c : casos) {
        CJugador j;
        j.m_nDemarcacion = c.demarcacion;
        j.m_nDorsal = c.dorsal;
        j.m_Lesion.m_nSemanas = 4;
        j.m_Lesion.m_nTotal = 4;
        j.m_Lesion.m_nNivelMedico = 6;
        AsignarDorsal(Equipo(), &j);
        EXPECT_EQ(j.m_nDorsal, c.esperado) << int(c.demarcacion) << " " << int(c.dorsal);
        EXPECT_EQ(j.m_Lesion.m_nNivelMedico, 0);
        // At a pool team nothing changes but the doctor.
        j.m_nDorsal = c.dorsal;
        AsignarDorsal(Equipo(CEquipo::kIdLibres), &j);
        EXPECT_EQ(j.m_nDorsal, c.dorsal);
    }
    DorsalesPorPosicion(Equipo());
    for (const CJugador* j : Equipo().m_aPlantilla)
        EXPECT_EQ(j->m_nDorsal, j->m_nHueco);
}

TEST_F(Movimientos, IndemnizacionPorDespido)
{
    struct Caso {
        int anos, semana;
        double esperado;
    };
    const double w = 10 * kMMovimientos;
    const Caso casos[] = {
        {1, 0, w * 52 * 0.01923077},                      // the yearly wage
        {0, 0, w * 52 * 0.01923077},                      // no years left: the rest of the season
        {3, 0, w * 0.709 * 2 + w * 52 * 0.01923077},
        {1, 51, w * 0.01923077},
        {12, 26, w * 0.009 * 9 + w * 26 * 0.01923077},    // at most 9 extra years count
        {255, 26, w * 0.009 * 9 + w * 26 * 0.01923077},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(IndemnizacionDespido(static_cast<float>(w), c.anos, c.semana), c.esperado, 2.0)
            << c.anos << " " << c.semana;
}

TEST_F(Movimientos, DespidoDeLaPlantillaYDelSegundoEquipo)
{
    DarOficina();
    C::m_nSemana = 0;
    CJugador* j = Nuevo(3, kIdEquipo, 70);
    j->m_Contrato.m_nAnosRestantes = 3;
    j->SetTransferible(true);
    const double caja = Equipo().m_dPresupuesto;
    CManager& m = *Equipo().GetManager();
    m.m_nConfianzaDirectiva = m.m_nConfianzaPublico = 50;
    DespedirJugador(Equipo(), 3);
    EXPECT_NEAR(caja - Equipo().m_dPresupuesto, IndemnizacionDespido(10 * kMMovimientos, 3, 0), 1.0);
    EXPECT_EQ(m.m_nConfianzaDirectiva, 45);
    EXPECT_EQ(m.m_nConfianzaPublico, 45);
    EXPECT_EQ(j->m_Contrato.m_nEquipo, CEquipo::kIdLibres);
    EXPECT_EQ(j->m_Contrato.m_fClausula, 0.0f);
    EXPECT_EQ(j->m_Contrato.m_nAnos, 255);
    EXPECT_EQ(j->m_Contrato.m_nAnosRestantes, 255);
    EXPECT_FALSE(j->EsTransferible());
    EXPECT_TRUE(Equipo(CEquipo::kIdLibres).EnPlantilla(3));
    EXPECT_EQ(Apariciones(3), 1);

    // From the second list to the second pool, with a contract of its own.
    CJugador* s = Nuevo(4, kComprador, 60);
    Acordar(s, kIdEquipo, 0, 0, true);
    Fichar(Equipo(), s);
    ASSERT_TRUE(Equipo().EstaEnSegundaLista(4));
    klb_srand(5);
    DespedirJugador(Equipo(), 4);
    EXPECT_EQ(s->m_Contrato.m_nEquipo, CEquipo::kIdSegundaBolsa);
    EXPECT_EQ(s->m_Contrato.m_nAnosRestantes, 255);
    EXPECT_GT(s->m_Contrato.m_fSueldo, 0.0f);
    EXPECT_TRUE(Equipo(CEquipo::kIdSegundaBolsa).EnPlantilla(4));
    EXPECT_EQ(Apariciones(4), 1);

    // Someone who is not here: nothing happens.
    const double antes = Equipo().m_dPresupuesto;
    DespedirJugador(Equipo(), 999);
    EXPECT_EQ(Equipo().m_dPresupuesto, antes);
}

TEST_F(Movimientos, CesionYVuelta)
{
    struct Caso {
        uint32_t prestamista;
        bool gratis;
    };
    // A loan inside the English league costs nothing.
    const Caso casos[] = {{kIdEquipo, false}, {kIngles, true}};
    DarOficinaComprador();
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CJugador* j = Nuevo(id, c.prestamista, 65, 10, 2, 10 * kMMovimientos, 1980);
        j->m_PeticionCesion.m_nEquipo = kComprador;
        j->m_PeticionCesion.m_nDuracion = 8;
        j->SetCedible(true);
        const double total = DineroTotal();
        const double prestamista = Equipo(c.prestamista).m_dPresupuesto;
        const float precio = PrecioCesion(Equipo(c.prestamista), j);
        ASSERT_GT(precio, 0.0f);
        Ceder(Equipo(c.prestamista), id, kComprador);
        EXPECT_TRUE(Equipo(kComprador).EnPlantilla(id));
        EXPECT_EQ(Apariciones(id), 1);
        EXPECT_TRUE(EstaCedido(Equipo(c.prestamista), id));
        EXPECT_EQ(j->m_Contrato.m_nEquipo, c.prestamista);  // still his club's player
        EXPECT_EQ(j->m_nDuracionCesion, 8);
        EXPECT_FALSE(j->m_PeticionCesion.Existe());
        EXPECT_FALSE(j->EsCedible());
        EXPECT_EQ(GetNumPropios(Equipo(c.prestamista)), 1u);
        EXPECT_EQ(GetNumCedidos(Equipo(kComprador)), 1u);
        const double cobrado = c.gratis ? 0.0 : precio;
        EXPECT_NEAR(Equipo(c.prestamista).m_dPresupuesto - prestamista, cobrado, 1.0);
        EXPECT_NEAR(DineroTotal(), total, 1.0);
        EXPECT_EQ(Avisos(Equipo(kComprador), 1037), static_cast<int>(id));
        CLista<CJugador*> propios;
        GetJugadoresPropios(Equipo(c.prestamista), propios);
        ASSERT_EQ(propios.GetNum(), 1);
        EXPECT_EQ(propios[0], j);

        RecuperarCedido(Equipo(c.prestamista), id);
        EXPECT_TRUE(Equipo(c.prestamista).EnPlantilla(id));
        EXPECT_FALSE(Equipo(kComprador).EnPlantilla(id));
        EXPECT_FALSE(EstaCedido(Equipo(c.prestamista), id));
        EXPECT_EQ(Apariciones(id), 1);
        EXPECT_EQ(j->m_nDuracionCesion, 0);
        ++id;
    }
    // A loan to a team that does not exist changes nothing.
    Nuevo(50, kIdEquipo, 60);
    Ceder(Equipo(), 50, 4242);
    EXPECT_TRUE(Equipo().EnPlantilla(50));
    EXPECT_FALSE(EstaCedido(Equipo(), 50));
}

TEST_F(Movimientos, RespuestaAUnaPeticionDeCesion)
{
    struct Caso {
        const char* nombre;
        uint32_t partidosEquipo;
        int nacimiento;  // the date is 3 July 2000
        uint16_t partidos;
        bool lesionado, aceptada;
    };
    const Caso casos[] = {
        {"joven y sin jugar", 8, 1979, 1, false, true},
        {"pocos partidos del club", 7, 1979, 0, false, false},
        {"mayor de 21", 8, 1978, 1, false, false},
        {"juega un cuarto", 8, 1979, 2, false, false},
        {"lesionado", 8, 1979, 0, true, false},
        {"temporada larga", 40, 1982, 9, false, true},
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CEquipo& e = Equipo(kComprador);
        e.m_nPartidos = c.partidosEquipo;
        CJugador* j = Nuevo(id++, kComprador, 60, 10, 2, 10 * kMMovimientos, c.nacimiento);
        j->m_nPartidos = c.partidos;
        if (c.lesionado)
            j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = 3;
        j->m_PeticionCesion.m_nEquipo = kIdEquipo;
        j->m_PeticionCesion.m_nFlags = CPeticionCesion::kAceptada;
        ResponderCesion(e, j);
        EXPECT_TRUE(j->m_PeticionCesion.m_nFlags & CPeticionCesion::kContestada) << c.nombre;
        EXPECT_EQ((j->m_PeticionCesion.m_nFlags & CPeticionCesion::kAceptada) != 0, c.aceptada) << c.nombre;
    }
    // A human club answers for itself.
    DarOficina();
    CJugador* j = Nuevo(99, kIdEquipo, 60, 10, 2, 10 * kMMovimientos, 1980);
    Equipo().m_nPartidos = 20;
    ResponderCesion(Equipo(), j);
    EXPECT_EQ(j->m_PeticionCesion.m_nFlags, 0);
}

// A loan the manager asks for is a request the weekly pass answers and carries out, with its thread
// in the state of offers from the asking to the answer: a loan asked for from the card only left a
// next-season note on the player that nothing read, and showed nowhere.
TEST_F(Movimientos, UnaCesionPedidaSeContestaYSeVeEnSuHilo)
{
    struct Caso {
        const char* nombre;
        int nacimiento;  // the date is 3 July 2000: over 21 his club refuses
        uint32_t semanas;
        bool aceptada;
    };
    const Caso casos[] = {
        {"joven: cedido", 1980, 8, true},
        {"hasta final de temporada", 1980, 255, true},
        {"mayor de 21: rechazada", 1978, 8, false},
    };
    DarOficina();
    uint32_t id = 40;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CEquipo& duenio = Equipo(kComprador);
        duenio.m_nPartidos = 8;
        CJugador* j = Nuevo(id++, kComprador, 60, 10, 2, 10 * kMMovimientos, c.nacimiento);
        j->m_nPartidos = 1;
        ASSERT_EQ(PedirCesion(Equipo(), *j, c.semanas, false), PeticionCesion::kPedida);
        EXPECT_EQ(j->m_PeticionCesion.GetEquipo(), kIdEquipo);
        EXPECT_EQ(j->m_PeticionCesion.m_nDuracion, c.semanas);
        const CNegociacion* hilo = Equipo().BuscarNegociacion(j->m_nId);
        ASSERT_NE(hilo, nullptr) << "the request has its thread in the state of offers";
        ASSERT_NE(hilo->GetUltimoAviso(), nullptr);
        EXPECT_EQ(hilo->GetUltimoAviso()->m_nTipo, c.semanas == 255 ? kAvisoCesionPedidaTemporada : kAvisoCesionPedida);
        EXPECT_EQ(hilo->GetUltimoAviso()->m_nEquipo, kComprador);
        EXPECT_EQ(hilo->GetUltimoAviso()->m_nValor, c.semanas);
        char estado[256];
        EXPECT_STREQ(TextoEstadoOferta(*j, estado, sizeof estado, kIdEquipo), tx_plantilla::TX_NOCOMPROBADAEQUIPO);
        // The club's own weekly step keeps the thread of a request that stands.
        Equipo().SeguirNegociacionesAbiertas();
        ASSERT_NE(Equipo().BuscarNegociacion(j->m_nId), nullptr);

        ProcesarOfertas(duenio, false);
        EXPECT_FALSE(j->m_PeticionCesion.Existe());
        EXPECT_EQ(Equipo().EnPlantilla(j->m_nId), c.aceptada);
        EXPECT_EQ(EstaCedido(duenio, j->m_nId), c.aceptada);
        if (c.aceptada) {
            // The weeks asked (the pass that lends him counts its own week of a loan in weeks).
            EXPECT_LE(j->m_nDuracionCesion, c.semanas);
            EXPECT_GE(j->m_nDuracionCesion + (c.semanas == 255 ? 0u : 1u), c.semanas);
            EXPECT_EQ(Equipo().BuscarNegociacion(j->m_nId), nullptr) << "done, as a signing is";
            continue;
        }
        // The refusal stands in the thread for the manager to read, and the thread stays its week.
        hilo = Equipo().BuscarNegociacion(j->m_nId);
        ASSERT_NE(hilo, nullptr);
        ASSERT_NE(hilo->GetUltimoAviso(), nullptr);
        EXPECT_EQ(hilo->GetUltimoAviso()->m_nTipo, kAvisoCesionRechazada);
        Equipo().SeguirNegociacionesAbiertas();
        EXPECT_NE(Equipo().BuscarNegociacion(j->m_nId), nullptr);
        // CANCEL takes it away.
        Equipo().RetirarOferta(j, true);
        EXPECT_EQ(Equipo().BuscarNegociacion(j->m_nId), nullptr);
    }
    // A request withdrawn before its answer is nothing left to answer or carry out.
    CJugador* j = Nuevo(60, kComprador, 60, 10, 2, 10 * kMMovimientos, 1980);
    ASSERT_EQ(PedirCesion(Equipo(), *j, 6, false), PeticionCesion::kPedida);
    Equipo().RetirarOferta(j, true);
    EXPECT_FALSE(j->m_PeticionCesion.Existe());
    EXPECT_EQ(j->m_nEquipoProximo, 0);
    EXPECT_EQ(Equipo().BuscarNegociacion(j->m_nId), nullptr);
    ProcesarOfertas(Equipo(kComprador), false);
    EXPECT_FALSE(Equipo().EnPlantilla(j->m_nId));
}

// A loan request says what became of it: kept only for a player who plays for his club and whom no
// team of the same or a higher division has for next season; refused, it leaves no request for the
// weekly pass and no thread in the state of offers. A weaker team's claim gives way.
TEST_F(Movimientos, LaPeticionDeCesionDiceQueFueDeElla)
{
    struct Caso {
        const char* nombre;
        uint32_t juegaEn;     // the team he plays for (his club: kComprador)
        int nivelReclamo;     // division of a team that already has him for next season (0: none)
        uint32_t semanas;
        PeticionCesion resultado;
    };
    const Caso casos[] = {
        {"en su club", kComprador, 0, 8, PeticionCesion::kPedida},
        {"cedido en otro club", kIngles, 0, 8, PeticionCesion::kFueraDeSuClub},
        {"lo tiene uno de su categoria", kComprador, 2, 8, PeticionCesion::kPedidoPorOtro},
        {"lo tiene uno mas fuerte", kComprador, 1, 8, PeticionCesion::kPedidoPorOtro},
        {"lo tenia uno mas debil", kComprador, 3, 8, PeticionCesion::kPedida},
        {"mas semanas que una temporada", kComprador, 0, 256, PeticionCesion::kNoValida},
    };
    DarOficina(2);
    uint32_t id = 110;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CJugador* j = Nuevo(id++, kComprador, 60, 10, 2, 10 * kMMovimientos, 1980);
        j->m_nEquipo = static_cast<uint16_t>(c.juegaEn);
        if (c.nivelReclamo) {
            Equipo(kIngles).m_nNivel = static_cast<uint32_t>(c.nivelReclamo);
            j->m_nEquipoProximo = static_cast<uint16_t>(kIngles);
        }
        const bool pedida = c.resultado == PeticionCesion::kPedida;
        EXPECT_EQ(PedirCesion(Equipo(), *j, c.semanas, false), c.resultado);
        EXPECT_EQ(j->m_PeticionCesion.Existe(), pedida);
        EXPECT_EQ(Equipo().BuscarNegociacion(j->m_nId) != nullptr, pedida);
        EXPECT_EQ(j->m_nEquipoProximo, pedida ? kIdEquipo : (c.nivelReclamo ? kIngles : 0u));
        if (pedida)
            Equipo().RetirarOferta(j, true);
    }
}

// The loan fee is paid by the team that takes the player when his club lends him, and it is
// checked as a transfer fee is: a manager's club needs it in the week's balance and within the
// board's money for transfers, a computer club in its budget. A club that cannot pay does not take
// him (the refusal stands in its thread); one that can pays, and the fee leaves the money for
// transfers too. The loan was carried out whatever the club had, into the red.
TEST_F(Movimientos, LaCesionSePagaConDineroQueHay)
{
    struct Caso {
        const char* nombre;
        bool humano;
        double saldo;       // fractions of the fee: the receiving club's balance (a computer club's budget)
        double disponible;  // and the week's money for transfers (a manager's club)
        bool cedido;
    };
    const Caso casos[] = {
        {"con caja y permiso", true, 3.0, 2.0, true},
        {"justo el precio", true, 1.0, 1.0, true},
        {"sin caja", true, 0.5, 0.5, false},
        {"caja sin permiso de la directiva", true, 3.0, 0.5, false},
        {"en numeros rojos", true, -2.0, 0.0, false},
        {"ordenador con presupuesto", false, 1.5, 0.0, true},
        {"ordenador sin presupuesto", false, 0.5, 0.0, false},
    };
    DarOficina();
    uint32_t id = 70;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CEquipo& duenio = Equipo(kComprador);
        duenio.m_nPartidos = 8;
        CJugador* j = Nuevo(id++, kComprador, 60, 10, 2, 10 * kMMovimientos, 1980);
        j->m_nPartidos = 1;
        const double precio = PrecioCesionAPagar(duenio, j);
        ASSERT_GT(precio, 0.0);
        CEquipo& receptor = c.humano ? Equipo() : Equipo(kIngles);
        if (c.humano) {
            ASSERT_EQ(PedirCesion(receptor, *j, 8, false), PeticionCesion::kPedida);
            CCajaEquipo caja(receptor);
            caja.SetSaldo(c.saldo * precio);
            caja.SetDineroDisponible(c.disponible * precio);
        } else {
            receptor.SetPresupuesto(c.saldo * precio);
            j->m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(receptor.m_nId);
            j->m_PeticionCesion.m_nDuracion = 8;
        }
        EXPECT_EQ(ComprobarPagoCesion(receptor, static_cast<float>(precio)) == PagoCesion::kPuede, c.cedido);
        const double antes = receptor.m_dPresupuesto;
        const double disponible = c.humano ? CCajaEquipo(receptor).GetValorSemana(CHumanoEquipoClub::SemanaActual()) : 0;

        ProcesarOfertas(duenio, false);
        EXPECT_FALSE(j->m_PeticionCesion.Existe()) << "answered either way";
        EXPECT_EQ(receptor.EnPlantilla(j->m_nId), c.cedido);
        EXPECT_EQ(EstaCedido(duenio, j->m_nId), c.cedido);
        EXPECT_NEAR(receptor.m_dPresupuesto, antes - (c.cedido ? precio : 0.0), 1.0);
        if (!c.humano)
            continue;
        const double ahora = CCajaEquipo(receptor).GetValorSemana(CHumanoEquipoClub::SemanaActual());
        EXPECT_NEAR(ahora, disponible - (c.cedido ? precio : 0.0), 1.0);
        const CNegociacion* hilo = receptor.BuscarNegociacion(j->m_nId);
        if (c.cedido) {
            EXPECT_EQ(hilo, nullptr);
            continue;
        }
        ASSERT_NE(hilo, nullptr);
        ASSERT_NE(hilo->GetUltimoAviso(), nullptr);
        EXPECT_EQ(hilo->GetUltimoAviso()->m_nTipo, kAvisoCesionRechazada);
        receptor.RetirarOferta(j, true);
    }
    // Inside the English league the loan is free: a club with nothing takes him.
    CJugador* j = Nuevo(90, kIngles, 60, 10, 2, 10 * kMMovimientos, 1980);
    EXPECT_EQ(PrecioCesionAPagar(Equipo(kIngles), j), 0.0f);
    Equipo(kComprador).SetPresupuesto(0.0);
    EXPECT_EQ(ComprobarPagoCesion(Equipo(kComprador), PrecioCesionAPagar(Equipo(kIngles), j)), PagoCesion::kPuede);
}

TEST_F(Movimientos, EntrarYSalirDeLaPlantilla)
{
    // A computer club: the newcomer takes the slot of a weaker player.
    CEquipo& e = Equipo(kComprador);
    CJugador* a = Nuevo(1, kComprador, 60);
    CJugador* b = Nuevo(2, kComprador, 70);
    CJugador* c = Nuevo(3, kComprador, 65);
    c->m_nHueco = c->m_nHuecoGuardado = CJugador::kSinHueco;
    CJugador* n = Nuevo(9, kIdEquipo, 68, 4, 1);
    Equipo().m_aPlantilla.RemoveAll();
    n->m_nHueco = n->m_nHuecoGuardado = 2;  // b's slot, but b is better
    n->m_nPaisLiga = 30;
    n->m_nNacionalizacion = 3;
    n->m_Estadisticas.m_anContador[0] = 12;
    a->m_aPosiciones[0] = 4;  // the position lookup finds a
    ::AnadirJugador(e, n);
    EXPECT_EQ(n->m_nHueco, 1);
    EXPECT_EQ(a->m_nHueco, 4);
    EXPECT_EQ(a->m_nHuecoGuardado, 4);
    EXPECT_EQ(b->m_nHueco, 2);
    EXPECT_EQ(n->m_nEquipo, kComprador);
    EXPECT_EQ(n->m_nPaisLiga, 22);
    EXPECT_EQ(n->m_nNacionalizacion, 0);
    EXPECT_EQ(n->m_Estadisticas.m_anContador[0], 0u);
    // Adding him again changes nothing.
    ::AnadirJugador(e, n);
    EXPECT_EQ(e.GetNumJugadores(), 4);
    EXPECT_EQ(n->m_nHueco, 1);
    // Leaving closes the gap above him; "no slot" stays so.
    EXPECT_EQ(QuitarJugador(e, 9), n);
    EXPECT_EQ(a->m_nHueco, 3);
    EXPECT_EQ(b->m_nHueco, 1);
    EXPECT_EQ(c->m_nHueco, CJugador::kSinHueco);
    EXPECT_EQ(QuitarJugador(e, 9), nullptr);
    EXPECT_EQ(e.GetNumJugadores(), 3);

    // A human club without automatic line-ups puts him after the last.
    DarOficina();
    Opcion(OPCION_ALINEACION_AUTOMATICA, false);
    CJugador* d = Nuevo(20, kIdEquipo, 40);
    n->m_nHueco = n->m_nHuecoGuardado = d->m_nHuecoGuardado;
    ::AnadirJugador(Equipo(), n);
    EXPECT_EQ(n->m_nHueco, 2);
    EXPECT_EQ(d->m_nHueco, 1);
}

TEST_F(Movimientos, ReaccionDeLosCompaneros)
{
    struct Caso {
        const char* nombre;
        int media;
        uint8_t posicion, demarcacion;
        uint32_t contrato;
        float sueldo;
        int llegada, salida;  // his state value after an arrival / a departure
    };
    // The newcomer: rating 70, position 10, line 2, wage 10 M. Teammates'
    // second state value is 80 for the arrival and 40 for the departure.
    const Caso casos[] = {
        {"mejor, mismo puesto", 73, 10, 2, kComprador, 1, 49, 90},
        {"mejor, misma linea", 73, 11, 2, kComprador, 1, 64, 75},
        {"igual, propio, gana menos", 71, 10, 2, kComprador, 1, 39, 99},
        {"igual, propio, gana mas", 69, 10, 2, kComprador, 20 * kMMovimientos, 59, 80},
        {"igual, linea, gana menos", 70, 11, 2, kComprador, 1, 49, 90},
        {"igual, linea, gana mas", 70, 11, 2, kComprador, 20 * kMMovimientos, 69, 70},
        {"igual, cedido", 72, 10, 2, kIdEquipo, 1, 49, 90},
        {"igual, cedido, linea", 68, 11, 2, kIdEquipo, 1, 59, 80},
        {"peor, propio, gana menos", 67, 10, 2, kComprador, 1, 39, 99},
        {"peor, propio, gana mas", 60, 10, 2, kComprador, 20 * kMMovimientos, 69, 70},
        {"peor, linea, gana menos", 60, 11, 2, kComprador, 1, 64, 75},
        {"peor, linea, gana mas", 60, 11, 2, kComprador, 20 * kMMovimientos, 79, 60},
        {"peor, cedido", 60, 10, 2, kIdEquipo, 1, 64, 75},
        {"peor, cedido, linea", 60, 11, 2, kIdEquipo, 1, 79, 60},
        {"otra linea", 90, 3, 1, kComprador, 1, 80, 80},
    };
    CEquipo& e = Equipo(kComprador);
    CJugador* nuevo = Nuevo(100, kComprador, 70, 10, 2, 10 * kMMovimientos);
    std::vector<CJugador*> companeros;
    uint32_t id = 1;
    for (const Caso& c : casos) {
        CJugador* p = Nuevo(id++, kComprador, c.media, c.posicion, c.demarcacion, c.sueldo);
        p->m_Contrato.m_nEquipo = static_cast<uint16_t>(c.contrato);
        companeros.push_back(p);
    }
    EfectoLlegada(e, nuevo, true);
    for (size_t i = 0; i < companeros.size(); ++i)
        EXPECT_EQ(companeros[i]->m_nAnimo3, casos[i].llegada) << casos[i].nombre;
    EXPECT_EQ(nuevo->m_nAnimo3, 80);
    for (CJugador* p : companeros) {
        p->m_nAnimo2 = 40;
        p->m_nAnimo3 = 80;
    }
    EfectoLlegada(e, nuevo, false);
    for (size_t i = 0; i < companeros.size(); ++i)
        EXPECT_EQ(companeros[i]->m_nAnimo3, casos[i].salida) << casos[i].nombre;
}

TEST_F(Movimientos, QuejaDeUnCompaneroDescontento)
{
    // At a human club a teammate whose value falls below 50 complains.
    DarOficina();
    Oficina().m_Colas.VaciarColasAvisos();
    CJugador* nuevo = Nuevo(100, kIdEquipo, 70, 10, 2, 10 * kMMovimientos);
    CJugador* mejor = Nuevo(1, kIdEquipo, 73, 10, 2);   // 49 after the arrival
    CJugador* linea = Nuevo(2, kIdEquipo, 73, 11, 2);   // 64
    EfectoLlegada(Equipo(), nuevo, true);
    EXPECT_EQ(mejor->m_nAnimo3, 49);
    EXPECT_EQ(linea->m_nAnimo3, 64);
    EXPECT_EQ(Avisos(Equipo(), 4003), 1);
}

TEST_F(Movimientos, RenovacionConCasaYCoche)
{
    struct Caso {
        const char* nombre;
        bool humano, filial;
        float bonusPropio, bonusMatriz;
    };
    const Caso casos[] = {
        {"club humano", true, false, 200 * kMMovimientos, 0},
        {"club del ordenador", false, false, 0, 0},
        {"filial: paga la matriz", false, true, 0, 200 * kMMovimientos},
    };
    uint32_t id = 1;
    for (const Caso& c : casos) {
        if (c.humano)
            DarOficina();
        CEquipo& e = Equipo(c.humano ? kIdEquipo : kComprador);
        e.m_bEsFilial = c.filial ? 1 : 0;
        e.m_nMatriz = c.filial ? static_cast<uint16_t>(kIngles) : 0;
        const double propio = e.m_dPresupuesto;
        const double matriz = Equipo(kIngles).m_dPresupuesto;
        CJugador* j = Nuevo(id++, e.m_nId, 70);
        Acordar(j, e.m_nId, 0, CContrato::kCasaCoche);
        j->m_pCesion->m_fSueldo = 12 * kMMovimientos;
        AplicarRenovacion(e, j);
        EXPECT_NEAR(propio - e.m_dPresupuesto, c.bonusPropio, 1.0) << c.nombre;
        EXPECT_NEAR(matriz - Equipo(kIngles).m_dPresupuesto, c.bonusMatriz, 1.0) << c.nombre;
        EXPECT_EQ(j->m_Contrato.m_fSueldo, 12 * kMMovimientos);
        EXPECT_EQ(j->m_Contrato.m_nAnosRestantes, 4);
        EXPECT_EQ(j->m_pCesion, nullptr);
    }
}

TEST_F(Movimientos, FilialYModoFilial)
{
    Opcion(OPCION_FILIAL, true);
    CEquipo& e = Equipo(kComprador);
    e.m_nFilial = static_cast<uint16_t>(kIngles);
    Nuevo(1, kComprador, 60);
    Nuevo(2, kComprador, 62);
    BajarAFilial(e, 1);
    EXPECT_TRUE(Equipo(kIngles).EnPlantilla(1));
    EXPECT_EQ(JugadorPorId(1)->m_Contrato.m_nEquipo, kIngles);
    EXPECT_EQ(Apariciones(1), 1);
    RecuperarJugador(e, 1);
    EXPECT_TRUE(e.EnPlantilla(1));
    EXPECT_EQ(JugadorPorId(1)->m_Contrato.m_nEquipo, kComprador);
    EXPECT_EQ(Apariciones(1), 1);
    // The second list of a club with an affiliate is the affiliate.
    CJugador* j = Nuevo(3, kIdEquipo, 55);
    QuitarJugador(Equipo(), 3);
    AnadirSegundaLista(e, j);
    EXPECT_TRUE(Equipo(kIngles).EnPlantilla(3));
    EXPECT_EQ(Apariciones(3), 1);
    // Running as the parent's affiliate moves the contracts and back.
    CEquipo& f = Equipo(kIngles);
    f.m_nMatriz = static_cast<uint16_t>(kComprador);
    SetModoFilial(f, true);
    EXPECT_EQ(j->m_Contrato.m_nEquipo, kComprador);
    EXPECT_EQ(GetNumCedidos(f), 0u);
    SetModoFilial(f, true);
    EXPECT_EQ(j->m_Contrato.m_nEquipo, kComprador);
    SetModoFilial(f, false);
    EXPECT_EQ(j->m_Contrato.m_nEquipo, kIngles);
}

// A seeded run of moves among five clubs: every player stays in exactly one
// squad or second list, and no money appears or vanishes beyond the release
// compensation and the bonuses.
TEST_F(Movimientos, TemporadaDeMovimientosSinPerderNiDoblarJugadores)
{
    DarOficina();
    const uint32_t equipos[] = {kIdEquipo, kComprador, kIngles};
    uint32_t id = 1;
    for (uint32_t e : equipos)
        for (int i = 0; i < 8; ++i)
            Nuevo(id++, e, 50 + static_cast<int>(Azar(40)), static_cast<uint8_t>(Azar(18)),
                  static_cast<uint8_t>(Azar(4)), static_cast<float>(1 + Azar(20)) * kMMovimientos,
                  1975 + static_cast<int>(Azar(8)));
    const uint32_t jugadores = id - 1;
    klb_srand(77);
    double esperado = DineroTotal();
    int fichajes = 0;
    int cesiones = 0;
    int vueltas = 0;
    int despidos = 0;
    for (int paso = 0; paso < 200; ++paso) {
        CJugador* j = JugadorPorId(1 + Azar(jugadores));
        const uint32_t destino = equipos[Azar(3)];
        CEquipo* actual = EquipoPorId(j->m_nEquipo);
        switch (Azar(4)) {
        case 0:  // a transfer (a free one from the pools)
            if (destino != j->m_nEquipo) {
                Acordar(j, destino, static_cast<float>(Azar(50)) * kMMovimientos);
                Fichar(Equipo(destino), j);
                fichajes += j->m_nEquipo == destino ? 1 : 0;
            }
            break;
        case 1:  // a loan from the club that plays him, when he is its own
            if (actual && j->m_Contrato.m_nEquipo == actual->m_nId && destino != actual->m_nId) {
                j->m_PeticionCesion.m_nEquipo = static_cast<uint16_t>(destino);
                j->m_PeticionCesion.m_nDuracion = 6;
                Ceder(*actual, j->m_nId, destino);
                cesiones += EstaCedido(*actual, j->m_nId) && j->m_nEquipo == destino ? 1 : 0;
            }
            break;
        case 2:  // back from a loan
            if (CEquipo* duenio = EquipoPorId(j->m_Contrato.m_nEquipo); duenio && EstaCedido(*duenio, j->m_nId)) {
                RecuperarCedido(*duenio, j->m_nId);
                vueltas += j->m_nEquipo == duenio->m_nId ? 1 : 0;
            }
            break;
        default:  // released by the club that plays him
            if (actual && actual->m_nId < CEquipo::kIdFinReales) {
                const CContrato& c = j->m_Contrato;
                esperado -= IndemnizacionDespido(c.m_fSueldo, c.m_nAnosRestantes, 0);
                DespedirJugador(*actual, j->m_nId);
                despidos += j->m_nEquipo == CEquipo::kIdLibres ? 1 : 0;
            }
            break;
        }
        ASSERT_NEAR(DineroTotal(), esperado, std::fabs(esperado) * 1e-6) << paso;
        for (uint32_t k = 1; k <= jugadores; ++k) {
            ASSERT_EQ(Apariciones(k), 1) << "player " << k << " step " << paso;
            const CJugador* p = JugadorPorId(k);
            ASSERT_TRUE(EquipoPorId(p->m_nEquipo)->EnPlantilla(k) ||
                        EquipoPorId(p->m_nEquipo)->EstaEnSegundaLista(k))
                << k;
        }
        // A player counted as lent out plays elsewhere.
        for (uint32_t e : equipos)
            for (uint32_t c : Equipo(e).m_aCedidos)
                EXPECT_NE(JugadorPorId(c)->m_nEquipo, e);
    }
    // The run did exercise every kind of move.
    EXPECT_GT(fichajes, 20);
    EXPECT_GT(cesiones, 5);
    EXPECT_GT(vueltas, 2);
    EXPECT_GT(despidos, 10);
}

}  // namespace

// The news of a move carries the whole fee, however large: a fee beyond any
// 32-bit integer must not reach the news cut down.
TEST_F(Movimientos, LaNoticiaDelTraspasoLlevaElImporteEntero)
{
    static std::vector<float>* s_pImportes = nullptr;
    std::vector<float> importes;
    s_pImportes = &importes;
    EnlaceEquipo().m_pNoticia = [](uint32_t, int tipo, uint32_t, uint32_t, uint32_t, float importe, int32_t,
                                   int32_t) {
        if (tipo == 3)  // a completed transfer
            s_pImportes->push_back(importe);
    };
    Equipo(kComprador).m_nCompeticion = 1000;
    Equipo(kComprador).m_bLiga = 1;
    Equipo(kComprador).SetPresupuesto(20000.0 * kMMovimientos);
    const float casos[] = {300 * kMMovimientos, 2147.0f * kMMovimientos, 2148.0f * kMMovimientos, 9500.0f * kMMovimientos};
    uint32_t id = 20;
    for (float traspaso : casos) {
        CJugador* j = Nuevo(id++, kIdEquipo, 75);
        Acordar(j, kComprador, traspaso);
        Fichar(Equipo(kComprador), j);
    }
    EnlaceEquipo().m_pNoticia = nullptr;
    EXPECT_EQ(importes, std::vector<float>(std::begin(casos), std::end(casos)));
}

// A player who joins a managed club's squad (a signing) trains with his line from his first day: he
// takes the week of a squad mate of his line, as the manager planned it or as the staff did, rests
// when the manager rests his whole line, and gets the staff's own lines for his line when nobody
// else in the squad plays it. The others' weeks stay as they were. He had no session at all until
// the plan was made again (the training screen's AUTO).
TEST_F(Movimientos, UnFichajeEntrenaConSuLineaDesdeQueLlega)
{
    struct Sesion {
        int sesion;
        uint32_t codigo;  // 0 rest
    };
    struct Caso {
        const char* nombre;
        uint8_t demarcacion;  // the signing's line: 0 goalkeeper .. 3 forward
        bool solo;            // the squad has nobody else of his line
        bool aMano;           // the manager gave his line session 2 (code 9 or the keepers' 21) by hand
        bool descansa;        // the manager took his line out of every session
        std::vector<Sesion> semana;  // what the signing holds after he joins
    };
    const Caso casos[] = {
        {"a goalkeeper", 0, false, false, false, {{0, 16}, {1, 17}, {4, 24}, {6, 26}, {15, 9}, {2, 0}}},
        {"a forward, his line planned by hand", 3, false, true, false, {{0, 8}, {2, 9}, {13, 7}, {3, 0}}},
        {"a defender, his line resting", 1, false, false, true, {{0, 0}, {1, 0}, {5, 0}, {12, 0}}},
        {"the only midfielder", 2, true, false, false, {{0, 4}, {1, 10}, {4, 12}, {15, 11}, {2, 0}}},
    };
    Opcion(OPCION_EMPLEADOS_INICIALES, true);
    DarOficina(0);  // the four coaches and the doctor
    CEntrenamientoClub& e = *Oficina().GetEntrenamiento();
    uint32_t id = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The squad: one player of each line, his line's mate left out where the case says, and
        // the staff's week.
        Equipo().m_aPlantilla.RemoveAll();
        for (int g = 0; g < CEntrenamientoClub::kNumGrupos; ++g)
            e.VaciarGrupo(g);
        std::vector<CJugador*> plantilla;
        for (uint8_t d = 0; d < 4; ++d)
            if (!(c.solo && d == c.demarcacion))
                plantilla.push_back(Nuevo(++id, kIdEquipo, 70, 10, d));
        e.PlanAutomatico(Equipo());
        CJugador* companero = nullptr;
        for (CJugador* j : plantilla)
            if (j->m_nDemarcacion == c.demarcacion)
                companero = j;
        if (c.aMano)
            e.AsignarJugador(companero->m_nId, 2, c.demarcacion == 0 ? 21 : 9);
        if (c.descansa)
            for (int s = 0; s < CEntrenamientoClub::kNumSesiones; ++s)
                e.QuitarDeSesion(companero->m_nId, s);
        std::map<std::pair<uint32_t, int>, uint32_t> antes;  // the squad's week before the signing
        for (const CJugador* j : plantilla)
            for (int s = 0; s < CEntrenamientoClub::kNumSesiones; ++s)
                antes[{j->m_nId, s}] = e.GetEjercicioJugador(j->m_nId, s);

        CJugador* fichaje = Nuevo(++id, kComprador, 70, 10, c.demarcacion);
        Acordar(fichaje, kIdEquipo, 20 * kMMovimientos);
        Fichar(Equipo(), fichaje);
        ASSERT_TRUE(Equipo().EnPlantilla(fichaje->m_nId));
        for (const Sesion& s : c.semana)
            EXPECT_EQ(e.GetEjercicioJugador(fichaje->m_nId, s.sesion), s.codigo) << "session " << s.sesion;
        if (companero) {
            for (int s = 0; s < CEntrenamientoClub::kNumSesiones; ++s)
                EXPECT_EQ(e.GetEjercicioJugador(fichaje->m_nId, s), e.GetEjercicioJugador(companero->m_nId, s))
                    << "session " << s << ": not his line mate's week";
        }
        for (const CJugador* j : plantilla)
            for (int s = 0; s < CEntrenamientoClub::kNumSesiones; ++s)
                EXPECT_EQ(e.GetEjercicioJugador(j->m_nId, s), (antes[{j->m_nId, s}]))
                    << "player " << j->m_nId << ", session " << s << " changed";
    }
}
