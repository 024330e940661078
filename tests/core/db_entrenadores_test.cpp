// Tests of the coach record and the coach table: the archive entry of each
// version branch with the scrambled name, the table's load and lookups, the
// created coaches, the market and the random hiring, leaving a job, the
// saved form and the contract terms.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "core/claves.h"
#include "core/enlaceclub.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/humanoequipo.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/enlacecompeticiones.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/plantillasavisos.h"
#include "comun/enlaces_competiciones_guardados.h"
#include "comun/flujo_limitado.h"
#include "db_comun.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_KLBWinficharentranador.h"
#include "texts/tx_entrenad.h"

namespace {

std::vector<uint8_t> EntradaEntrenador(uint16_t version, uint8_t corta, uint16_t id, const std::string& nombre,
                                       uint8_t tipo = 0)
{
    return bd::Bytes([&](CNXOutputStream& f) {
        f.Write(uint16_t{0x7777});
        f.Write(version);
        f.Write(corta);
        f.Write(id);
        f.Write(static_cast<uint16_t>(nombre.size()));
        for (char c : nombre)
            f.Write(static_cast<uint8_t>(static_cast<uint8_t>(c) ^ kClaveTextosArchivo));
        if (version < 600 && !corta) {
            for (int i = 0; i < 7; ++i)
                f.Write(uint32_t{1});
            f.Write(tipo);
            if (tipo == 3)
                f.Write(uint32_t{2});
            f.Write(uint32_t{3});
        }
    });
}

bool Leer(CEntrenador& e, const std::vector<uint8_t>& bytes, bool todo = true)
{
    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    const bool ok = e.Leer(lector);
    // The whole entry is consumed, whatever its branch.
    if (ok && todo) {
        EXPECT_EQ(lector.GetPosition(), lector.GetSize());
    }
    return ok;
}

class Entrenadores : public PruebaBD {
protected:
    void TearDown() override
    {
        EnlaceClub().m_pNoticiaCambioEntrenador = nullptr;
        PruebaBD::TearDown();
    }
};

TEST_F(Entrenadores, RamasDeVersionYNombre)
{
    struct Caso {
        uint16_t version;
        uint8_t corta, tipo;
    } casos[] = {{599, 0, 0}, {599, 0, 3}, {599, 1, 0}, {500, 0, 3}, {600, 0, 0}, {600, 1, 0}, {700, 0, 3}};
    for (const Caso& c : casos) {
        CEntrenador e;
        ASSERT_TRUE(Leer(e, EntradaEntrenador(c.version, c.corta, 42, "Ramón Ibáñez", c.tipo))) << c.version;
        EXPECT_EQ(e.m_nId, 42u);
        EXPECT_STREQ(e.GetNombre(), "Ramón Ibáñez");
        EXPECT_EQ(e.m_nEquipo, CEntrenador::kSinEquipo);
        e.Limpiar();
    }
    // A name longer than the entry, or a cut-short old entry, is refused.
    CEntrenador e;
    auto bytes = EntradaEntrenador(700, 0, 42, "Nombre");
    bytes.resize(bytes.size() - 2);
    EXPECT_FALSE(Leer(e, bytes));
    auto vieja = EntradaEntrenador(599, 0, 42, "Nombre", 3);
    vieja.resize(vieja.size() - 1);
    EXPECT_FALSE(Leer(e, vieja));
    EXPECT_EQ(e.m_pszNombre, nullptr);
    // The writer gives back what the reader reads.
    e.m_nId = 9;
    e.SetNombre("Otro Nombre");
    for (uint16_t version : {599, 600}) {
        const auto escrito = bd::Bytes([&](CNXOutputStream& f) { EXPECT_TRUE(e.Escribir(f, version)); });
        CEntrenador k;
        ASSERT_TRUE(Leer(k, escrito));
        EXPECT_STREQ(k.GetNombre(), "Otro Nombre");
        EXPECT_EQ(k.m_nId, 9u);
        k.Limpiar();
    }
    e.Limpiar();
}

TEST_F(Entrenadores, TablaBusquedasYCreados)
{
    CEscritorFDI archivo;
    archivo.Anadir(3, "A", EntradaEntrenador(600, 0, 3, "Tres"));
    archivo.Anadir(7, "B", EntradaEntrenador(599, 0, 7, "Siete", 3));
    archivo.Anadir(9, "C", EntradaEntrenador(600, 1, 9, "Nueve"));
    EscribirFichero("dbdat/ent00022.fdi", archivo.Bytes());
    CListaEntrenadores& t = *CContextoJuego::m_pListaEntrenadores;
    CrearCacheArchivos();
    ASSERT_TRUE(t.Cargar());
    EXPECT_EQ(CContextoJuego::m_pCacheArchivos->m_aArchivos.GetNum(), 0);
    ASSERT_EQ(t.GetNum(), 3);
    EXPECT_STREQ(t.GetNombre(7), "Siete");
    EXPECT_STREQ(t.GetNombre(8), "X");
    // Cleared at load: no club, score 40.
    EXPECT_EQ(t.Buscar(9)->m_nEquipo, -1);
    EXPECT_FLOAT_EQ(t.Buscar(9)->m_fPuntuacion, 40.0f);
    EXPECT_EQ(t.Buscar(4), nullptr);

    auto* creado = new CEntrenador();
    creado->SetNombre("Manager");
    t.AnadirCreado(creado);
    EXPECT_EQ(creado->m_nId, 1u) << "id 0 takes the new count";
    auto* otro = new CEntrenador();
    otro->m_nId = 500;
    t.AnadirCreado(otro);
    EXPECT_EQ(t.Buscar(500), otro);
    EXPECT_EQ(t.Buscar(3)->m_nId, 3u) << "the archive's coach first";
    EXPECT_EQ(t.NumManagersLibres(), 2);
    otro->m_nEquipo = 12;
    EXPECT_EQ(t.NumManagersLibres(), 1);
    t.QuitarCreado(500);
    EXPECT_EQ(t.Buscar(500), nullptr);
    delete otro;

    t.Buscar(3)->m_nEquipo = 20;
    t.ActualizarMercado();
    ASSERT_EQ(t.GetNumMercado(), 2);
    EXPECT_EQ(t.m_aMercado[0]->m_nId, 7u);
    EXPECT_EQ(t.m_aMercado[1]->m_nId, 9u);

    // A table whose entry cannot be read is emptied.
    archivo.Anadir(11, "D", {1, 2});
    EscribirFichero("dbdat/ent00022.fdi", archivo.Bytes());
    EXPECT_FALSE(t.Cargar());
    EXPECT_EQ(t.GetNum(), 0);
    EXPECT_STREQ(t.GetNombre(3), "X");
}

TEST_F(Entrenadores, ContratarDelMercado)
{
    CListaEntrenadores& t = *CContextoJuego::m_pListaEntrenadores;
    t.m_aEntrenadores.SetSize(3);
    for (int i = 0; i < 3; ++i) {
        t.m_aEntrenadores[i].Limpiar();
        t.m_aEntrenadores[i].m_nId = static_cast<uint32_t>(i + 1);
    }
    CLista<CEquipo>& equipos = CContextoJuego::m_pListaEquipos->m_aEquipos;
    equipos.SetSize(1);
    CEquipo& club = equipos[0];
    club.Iniciar(30);
    club.m_nCompeticion = 1000;
    CEntrenador& viejo = t.m_aEntrenadores[0];
    viejo.m_nEquipo = 30;
    viejo.m_fValoracion = 60.0f;
    viejo.m_fPuntuacion = 20.0f;
    club.m_pEntrenador = &viejo;
    static uint32_t s_noticia[4];
    EnlaceClub().m_pNoticiaCambioEntrenador = [](uint32_t c, uint32_t e, uint32_t n, uint32_t v) {
        s_noticia[0] = c;
        s_noticia[1] = e;
        s_noticia[2] = n;
        s_noticia[3] = v;
    };
    ASSERT_TRUE(t.ContratarAleatorio(&club));
    CEntrenador* nuevo = club.m_pEntrenador;
    ASSERT_NE(nuevo, &viejo);
    EXPECT_EQ(nuevo->GetIdEquipo(), 30u);
    EXPECT_GE(nuevo->m_Contrato.m_nAnos, 1u);
    EXPECT_LE(nuevo->m_Contrato.m_nAnos, 4u);
    EXPECT_EQ(s_noticia[0], 1000u);
    EXPECT_EQ(s_noticia[1], 30u);
    EXPECT_EQ(s_noticia[2], nuevo->m_nId);
    EXPECT_EQ(s_noticia[3], 1u);
    // The old coach left: rating 60 and score 20 give 55.
    EXPECT_EQ(viejo.m_nEquipo, CEntrenador::kSinEquipo);
    EXPECT_EQ(viejo.m_bDespedido, 1);
    EXPECT_FLOAT_EQ(viejo.m_fValoracion, 55.0f);
    EXPECT_FLOAT_EQ(viejo.m_fPuntuacion, 55.0f);
    // An empty market hires nobody.
    for (CEntrenador& e : t.m_aEntrenadores)
        e.m_nEquipo = 99;
    EXPECT_FALSE(t.ContratarAleatorio(&club));

    // A human manager's coach record takes the club: the office comes, the
    // manager takes the team and the coach's name (14 characters at most).
    t.m_aEntrenadores[2].m_nEquipo = CEntrenador::kSinEquipo;
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    managers.SetSize(1);
    managers[0] = CManager();
    auto* coachManager = new CEntrenador();
    coachManager->SetNombre("Nombre Muy Largo De Manager");
    t.AnadirCreado(coachManager);
    coachManager->IncorporarManager(&club, 0);
    EXPECT_EQ(club.m_pEntrenador, coachManager);
    ASSERT_NE(club.m_pOficina, nullptr);
    EXPECT_EQ(club.GetIndiceManager(), 0u);
    EXPECT_EQ(managers[0].m_nEquipo, 30u);
    EXPECT_STREQ(managers[0].m_szNombre, "Nombre Muy Lar");
    EXPECT_EQ(coachManager->GetIdEquipo(), 30u);
    // Dismissed: the office goes and the manager is left without a club.
    CEntrenador* delManager = club.m_pEntrenador;
    ASSERT_TRUE(t.ContratarAleatorio(&club));
    EXPECT_EQ(club.m_pOficina, nullptr);
    EXPECT_EQ(managers[0].m_nEquipo, CManager::kSinEquipo);
    EXPECT_EQ(delManager->m_nEquipo, CEntrenador::kSinEquipo);
    EXPECT_EQ(club.m_pEntrenador, &t.m_aEntrenadores[2]);
}

TEST_F(Entrenadores, DejarYTemporada)
{
    struct Caso {
        float valoracion, puntuacion, resultado;
    } casos[] = {{60, 20, 55}, {60, 80, 80}, {95, 100, 99}, {30, 30, 22.5f}};
    for (const Caso& c : casos) {
        CEntrenador e;
        e.m_nEquipo = 4;
        e.m_bAviso = 1;
        e.m_fValoracion = c.valoracion;
        e.m_fPuntuacion = c.puntuacion;
        e.Dejar();
        EXPECT_FLOAT_EQ(e.m_fValoracion, c.resultado) << c.valoracion << " " << c.puntuacion;
        EXPECT_FLOAT_EQ(e.m_fReferencia, c.resultado);
        EXPECT_EQ(e.m_bAviso, 0);
        e.m_fPuntuacion = 10;
        e.NuevaTemporada();
        EXPECT_FLOAT_EQ(e.m_fPuntuacion, e.m_fValoracion);
        EXPECT_EQ(e.m_bDespedido, 0);
    }
}

// Each season's start after the first runs a season of every contract of a coach with a club: an
// archive coach whose contract runs out signs on again for as many years, a human manager's record
// keeps its contract run out; only a contract in its first season ties its coach to his club.
TEST_F(Entrenadores, LosContratosCorrenUnaTemporadaPorCambio)
{
    struct Caso {
        bool creado;      // a human manager's record (else an archive coach)
        bool conClub;
        uint32_t anos, restantes;
        int ano;          // the year of the season's starts
        int cambios;      // how many season's starts
        uint32_t quedan;  // years left after them
        bool vincula;
    } casos[] = {
        {true, true, 3, 3, 2001, 0, 3, true},    // just signed
        {true, true, 3, 3, 2001, 1, 2, false},   // a season gone: free to move
        {true, true, 3, 3, 2001, 3, 0, false},   // run out
        {true, true, 3, 3, 2001, 5, 0, false},   // and it stays so
        {true, true, 1, 1, 2002, 1, 0, false},
        {true, true, 3, 3, 2000, 2, 3, true},    // the first season's start runs nothing
        {true, false, 3, 3, 2001, 2, 3, true},   // without a club nothing runs
        {true, true, 0, 0, 2001, 1, 0, false},   // no contract ties nobody
        {false, true, 2, 2, 2001, 1, 1, false},
        {false, true, 2, 2, 2001, 2, 2, true},   // ran out: signed on again for two years
        {false, true, 2, 2, 2001, 3, 1, false},
        {false, true, 4, 1, 2001, 1, 4, true},
        {false, true, 0, 0, 2001, 2, 0, false},
        {false, false, 4, 4, 2003, 2, 4, true},
    };
    CListaEntrenadores& t = *CContextoJuego::m_pListaEntrenadores;
    for (const bool modoEntrenador : {false, true}) {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, modoEntrenador ? 1 : 0);
        for (const Caso& c : casos) {
            t.Liberar();
            t.m_aEntrenadores.SetSize(1);
            CEntrenador* e = &t.m_aEntrenadores[0];
            e->Limpiar();
            e->m_nId = 7;
            if (c.creado) {
                e->m_nEquipo = 12;  // the archive coach only stands beside him
                e = new CEntrenador();
                t.AnadirCreado(e);
            }
            e->m_nEquipo = c.conClub ? static_cast<int16_t>(30) : CEntrenador::kSinEquipo;
            e->m_Contrato.m_nAnos = c.anos;
            e->m_Contrato.m_nAnosRestantes = c.restantes;
            *CContextoJuego::m_pFechaActual = CNXDate(1, 7, c.ano);
            for (int k = 0; k < c.cambios; ++k)
                t.FinTemporada();
            const std::string caso = std::string(c.creado ? "manager" : "archive") + (c.conClub ? " at a club, " : ", ") +
                                     std::to_string(c.anos) + "/" + std::to_string(c.restantes) + " years, " +
                                     std::to_string(c.cambios) + " starts in " + std::to_string(c.ano) +
                                     (modoEntrenador ? ", coach mode" : "");
            EXPECT_EQ(e->m_Contrato.m_nAnosRestantes, c.quedan) << caso;
            EXPECT_EQ(e->m_Contrato.m_nAnos, c.anos) << caso;
            EXPECT_EQ(e->m_Contrato.Vincula(), c.vincula) << caso;
        }
    }
    t.Liberar();
}

TEST_F(Entrenadores, FormaGuardadaYContrato)
{
    CEntrenador e;
    e.m_nId = 8;
    e.SetNombre("Guardado");
    e.m_nEquipo = 321;
    e.m_bAviso = 1;
    e.m_fValoracion = 61.5f;
    e.m_Contrato.Generar(70.0f, 50);
    e.m_nPuestoInicial = 4;
    const auto bytes = bd::Bytes([&](CNXOutputStream& f) { EXPECT_TRUE(e.Grabar(f)); });
    CEntrenador k;
    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    ASSERT_TRUE(k.Cargar(lector));
    EXPECT_STREQ(k.GetNombre(), "Guardado");
    EXPECT_EQ(k.m_nEquipo, 321);
    EXPECT_EQ(k.m_bAviso, 1);
    EXPECT_FLOAT_EQ(k.m_fValoracion, 61.5f);
    EXPECT_FLOAT_EQ(k.m_Contrato.m_fSalario, e.m_Contrato.m_fSalario);
    EXPECT_EQ(k.m_nPuestoInicial, 4u);
    // A short saved form is refused and changes nothing.
    CEntrenador corto;
    auto cortado = bytes;
    cortado.pop_back();
    bd::Abrir(lector, cortado);
    EXPECT_FALSE(corto.Cargar(lector));
    EXPECT_EQ(corto.m_pszNombre, nullptr);
    e.Limpiar();
    k.Limpiar();

    // Terms: rating 0 earns exactly 5,000,000; the years follow r - n
    // (0 - 50 is not above -45: one year).
    CContratoEntrenador c;
    c.Generar(0.0f, 50);
    EXPECT_FLOAT_EQ(c.m_fSalario, 5000000.0f);
    EXPECT_EQ(c.m_nAnos, 1u);
    EXPECT_EQ(c.m_nAnosRestantes, 1u);
    EXPECT_FLOAT_EQ(c.m_fPorcentaje, 0.0f);
    struct Anos {
        float r;
        int n;
        uint32_t anos;
        float porcentaje;
    } anos[] = {{97, 50, 5, 40}, {96, 50, 4, 20}, {67, 50, 4, 20}, {66, 50, 3, 15},
                {36, 50, 3, 15}, {35, 50, 2, 10}, {6, 50, 2, 10},  {5, 50, 1, 0}};
    for (const Anos& a : anos) {
        c.Generar(a.r, a.n);
        EXPECT_EQ(c.m_nAnos, a.anos) << a.r;
        EXPECT_FLOAT_EQ(c.m_fPorcentaje, a.porcentaje);
        // Salary: the base of level 5 (20,000,000) within plus or minus 10 %.
        EXPECT_GE(c.m_fSalario, 18000000.0f);
        EXPECT_LE(c.m_fSalario, 21800000.0f);
        EXPECT_TRUE(c.m_fPrimaObjetivo == 0.0f ||
                    (c.m_fPrimaObjetivo >= 0.25f * c.m_fSalario && c.m_fPrimaObjetivo < 0.50f * c.m_fSalario));
    }
}

}  // namespace

namespace {

// The judgement after a match, with a hand-made league installed in place of
// the game's competitions.
class EvaluacionEntrenador : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        m_Enlaces.emplace();
        CEnlaceCompeticiones& e = EnlaceCompeticiones();
        e.m_pId = [](const CCompeticion*) { return 1000u; };
        e.m_pEsLiga = [](CCompeticion*) { return true; };
        e.m_pEsParticipante = [](CCompeticion*, uint32_t) { return true; };
        e.m_pPuestoActual = [](CCompeticion*, uint32_t) { return s_nPuesto; };
        e.m_pObjetivoCumplido = [](CCompeticion*, uint32_t) { return false; };
        e.m_pObjetivoFallado = [](CCompeticion*, uint32_t) { return false; };
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(Liga());
        CLista<CEquipo>& equipos = CContextoJuego::m_pListaEquipos->m_aEquipos;
        equipos.SetSize(2);
        equipos[0].Iniciar(30);
        equipos[0].m_nCompeticion = 1000;
        equipos[1].Iniciar(31);
        CLista<CEntrenador>& lista = CContextoJuego::m_pListaEntrenadores->m_aEntrenadores;
        lista.SetSize(2);
        for (int i = 0; i < 2; ++i)
            lista[i].m_nId = static_cast<uint32_t>(i + 1);
        lista[0].m_nEquipo = 30;
        equipos[0].m_pEntrenador = &lista[0];
        m_Partido.m_nLocal = 30;
        m_Partido.m_nVisitante = 31;
        m_Partido.m_nEstadio = 30;
        m_Partido.m_bJugado = 1;
        CContextoJuego::m_pPartidoActual = &m_Partido;
        CContextoJuego::m_pCompeticionActual = Liga();
    }
    void TearDown() override
    {
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_pCompeticionActual = nullptr;
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.RemoveAll();
        m_Enlaces.reset();
        PruebaBD::TearDown();
    }
    static CCompeticion* Liga() { return reinterpret_cast<CCompeticion*>(uintptr_t{8}); }
    CEntrenador& Coach() { return CContextoJuego::m_pListaEntrenadores->m_aEntrenadores[0]; }
    // Club 30 in the hands of the game's one human manager.
    CEquipo& ClubConManager()
    {
        CListaManagers& managers = *CContextoJuego::m_pListaManagers;
        managers.SetSize(1);
        managers[0] = CManager();
        managers[0].m_nEquipo = 30;
        CEquipo& club = *CContextoJuego::m_pListaEquipos->GetEquipo(30);
        club.AsignarManager(0);
        return club;
    }
    void Resultado(int local, int visitante)
    {
        m_Partido.m_nGolesLocal = static_cast<uint8_t>(local);
        m_Partido.m_nGolesVisitante = static_cast<uint8_t>(visitante);
    }

    static inline int s_nPuesto = 10;
    std::optional<CEnlacesCompeticionesGuardados> m_Enlaces;
    CPartido m_Partido;
};

std::vector<uint8_t> BytesContrato(const CContratoEntrenador& c)
{
    return bd::Bytes([&](CNXOutputStream& f) { EXPECT_TRUE(c.Escribir(f)); });
}

TEST(ContratoEntrenador, SusCamposVanEnOrdenYUnaLecturaFallidaNoCambiaNada)
{
    CContratoEntrenador c;
    c.m_fSalario = 1.5f;  // 0x3FC00000
    c.m_nAnos = 3;
    c.m_nAnosRestantes = 0x01020304;
    c.m_fPrimaObjetivo = -2.0f;  // 0xC0000000
    c.m_fPrimaNacional = 0.0f;
    c.m_fPrimaInternacional = 0.25f;  // 0x3E800000
    c.m_fPorcentaje = 15.0f;          // 0x41700000
    const std::vector<uint8_t> bytes = BytesContrato(c);
    const std::vector<uint8_t> esperado = {0, 0, 0xC0, 0x3F, 3, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0, 0xC0,
                                           0, 0, 0, 0,       0, 0, 0x80, 0x3E, 0, 0, 0x70, 0x41};
    EXPECT_EQ(bytes, esperado);

    CContratoEntrenador antes;
    antes.Generar(70.0f, 50);
    const std::vector<uint8_t> bytesAntes = BytesContrato(antes);
    {
        CContratoEntrenador k = antes;
        CNXReadBinaryFile lector;
        bd::Abrir(lector, bytes);
        ASSERT_TRUE(k.Leer(lector));
        EXPECT_EQ(lector.GetPosition(), 28);
        EXPECT_EQ(BytesContrato(k), bytes);
    }
    // Cut anywhere short, or whole from a stream already in error: refused, the terms as they were.
    for (size_t largo = 0; largo <= bytes.size(); ++largo) {
        SCOPED_TRACE(largo);
        const std::vector<uint8_t> corta(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(largo));
        CNXReadBinaryFile lector;
        bd::Abrir(lector, corta);
        if (largo == bytes.size())
            lector.Skip(-1);  // the stream's error set before the read
        CContratoEntrenador k = antes;
        EXPECT_FALSE(k.Leer(lector));
        EXPECT_EQ(BytesContrato(k), bytesAntes);
    }
    // A write with room for fewer bytes than the terms: refused, what fitted kept in order.
    for (int cabe = 0; cabe < static_cast<int>(bytes.size()); ++cabe) {
        SCOPED_TRACE(cabe);
        CFlujoLimitado f(cabe);
        EXPECT_FALSE(c.Escribir(f));
        EXPECT_EQ(f.m_aBytes, std::vector<uint8_t>(bytes.begin(), bytes.begin() + cabe));
    }
}

TEST_F(EvaluacionEntrenador, SinModoEntrenadorUnaVictoriaNuncaAvisa)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    Coach().m_nPuestoInicial = 10;
    s_nPuesto = 10;
    Resultado(2, 0);
    for (int i = 0; i < 200; ++i)
        EXPECT_FALSE(Coach().EvaluarPartido());
    EXPECT_EQ(Coach().m_bAviso, 0);
    EXPECT_EQ(Coach().m_nPartidos, 200u);
    // Draws can warn him (after enough matches, one time in four).
    Resultado(1, 1);
    for (int i = 0; i < 200 && !Coach().m_bAviso; ++i)
        Coach().EvaluarPartido();
    EXPECT_EQ(Coach().m_bAviso, 1);
    // A warned coach whose team climbed more than five places is safe again.
    s_nPuesto = 4;
    EXPECT_FALSE(Coach().EvaluarPartido());
    EXPECT_EQ(Coach().m_bAviso, 0);
}

TEST_F(EvaluacionEntrenador, ModoEntrenadorYTablas)
{
    // Tables: the first rows and the last, home and away, by difficulty.
    EXPECT_FLOAT_EQ(DeltaPartido(1, 0, 40, 1), 4.0f);
    EXPECT_FLOAT_EQ(DeltaPartido(1, 2, 36, 1), -0.5f);  // 36 is not above 36: second row
    EXPECT_FLOAT_EQ(DeltaPartido(0, 2, 36, 1), 0.0f);
    EXPECT_FLOAT_EQ(DeltaPartido(1, 2, -2000, 2), -5.0f / 1.25f);
    EXPECT_FLOAT_EQ(DeltaPartido(0, 0, 0, 0), 2.0f / 0.75f);
    // An even match drawn at home is worth nothing either way.
    EXPECT_FLOAT_EQ(DeltaPartido(1, 1, 0, 1), 0.0f);
    // A 6-0 defeat against a much weaker rival adds 0; a 3-0 defeat there -6.
    EXPECT_EQ(DeltaGoleada(false, 6, -50), 0);
    EXPECT_EQ(DeltaGoleada(false, 3, -50), -6);
    EXPECT_EQ(DeltaGoleada(true, 5, -50), -4);
    EXPECT_EQ(DeltaGoleada(true, 4, 36), 4);
    EXPECT_EQ(DeltaGoleada(false, 5, -35), -5);

    // With option 24 a warned coach of a human-managed club, past his sixth match and past the
    // line, goes after his next defeat.
    CEquipo& club = ClubConManager();
    Coach().m_bAviso = 1;
    Coach().m_nPartidos = 10;
    Coach().m_fReferencia = 60.0f;
    Resultado(0, 3);
    CEntrenador* antes = club.m_pEntrenador;
    // He is told, with what the dismissal costs him: his rating before and after leaving.
    static std::string s_mensaje;
    s_mensaje.clear();
    EnlaceClub().m_pMensaje = [](const char* texto) { s_mensaje = texto; };
    antes->m_fValoracion = 42.0f;
    antes->m_fPuntuacion = 20.0f;
    EXPECT_TRUE(antes->EvaluarPartido());
    EnlaceClub().m_pMensaje = nullptr;
    EXPECT_NE(club.m_pEntrenador, antes);
    EXPECT_EQ(club.m_pOficina, nullptr);
    EXPECT_EQ(antes->m_bDespedido, 1);
    // Below the rating, the season level (20 and the match's change) takes a quarter of itself off it.
    EXPECT_LT(antes->m_fValoracion, 42.0f);
    char coste[512];
    std::snprintf(coste, sizeof coste, tx_entrenad::TX_DESPIDO_COSTE, 42, CEntrenador::NombreNivel(42.0f).c_str(),
                  static_cast<int>(antes->m_fValoracion), CEntrenador::NombreNivel(antes->m_fValoracion).c_str());
    EXPECT_EQ(s_mensaje, std::string(tx_entrenad::TX_MODO_ENTRENADOR_DESPIDO) + "\n\n" + coste);
}

// An office that keeps the notices filed with it.
class OficinaAnotada : public CHumanoEquipo {
public:
    void RecibirAviso(const CNXAviso& aviso) override { m_aTipos.push_back(aviso.m_nTipo); }
    std::vector<uint32_t> m_aTipos;
};

// In coach mode the board never dismisses a human manager it has not warned: the match that takes
// his score to the line (the reference less the score at the threshold less 2) files the board's
// notice with his office and shows its text, and only a later defeat at the line, past his sixth
// match, dismisses him. A win or a draw at the line dismisses nobody; back clear of it the warning
// lapses, and the next fall is warned of again.
TEST_F(EvaluacionEntrenador, ModoEntrenadorAvisaAntesDeDespedir)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    CEquipo& club = ClubConManager();
    delete club.m_pOficina;
    auto* oficina = new OficinaAnotada();
    club.m_pOficina = oficina;
    oficina->m_nIndiceManager = 0;
    ASSERT_NE(CContextoJuego::m_pPlantillasAvisos, nullptr);
    CPlantillasAvisos& plantillas = *CContextoJuego::m_pPlantillasAvisos;
    plantillas.SetSize(1);
    plantillas[0].m_nTipo = 1522;
    char* texto = new char[32];
    std::strcpy(texto, "PUESTO EN PELIGRO");
    plantillas[0].m_aVariantes.Anadir(texto);
    static std::vector<std::string> s_mensajes;
    s_mensajes.clear();
    EnlaceClub().m_pMensaje = [](const char* t) { s_mensajes.emplace_back(t); };
    // A market coach, so that a dismissal has someone to take the club.
    CLista<CEntrenador>& lista = CContextoJuego::m_pListaEntrenadores->m_aEntrenadores;
    ASSERT_EQ(lista[1].m_nEquipo, CEntrenador::kSinEquipo);
    CEntrenador& coach = Coach();
    // Neither squad holds a player: d is 0. At home a defeat costs 2, a 0-3 defeat 2 + 1, a draw
    // nothing, a win gains 1. A score at the club's level puts the threshold at 18 (the line at a
    // fall of 16), one up to 10 below it at 17 (the line at 15).
    const int nivel = club.CalcularNivelConValorMedio(club.GetValorMedio());
    coach.m_fValoracion = 40.0f;
    coach.m_fPuntuacion = static_cast<float>(nivel);
    coach.m_fReferencia = static_cast<float>(nivel) + 14.0f;
    coach.m_nPartidos = 10;
    coach.m_bAviso = 0;
    m_Partido.m_nEstadio = 30;
    const struct Paso {
        int local, visitante;
        bool aviso, despedido;
        const char* que;
    } pasos[] = {
        {0, 3, true, false, "a 0-3 defeat takes his fall from 14 to 17: warned, not dismissed"},
        {1, 1, false, false, "a draw at the line: nothing more"},
        {2, 0, false, false, "a win leaves his fall at 16, still at the line"},
        {0, 1, false, true, "a defeat at the line, warned: dismissed"},
    };
    size_t avisos = 0;
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.que);
        Resultado(p.local, p.visitante);
        const bool cambio = coach.EvaluarPartido();
        EXPECT_EQ(cambio, p.despedido);
        EXPECT_EQ(coach.m_bDespedido, p.despedido ? 1 : 0);
        if (p.aviso)
            ++avisos;
        if (p.despedido)
            break;
        EXPECT_EQ(coach.m_bAviso, 1);
        EXPECT_EQ(oficina->m_aTipos, std::vector<uint32_t>(avisos, 1522u));
        ASSERT_EQ(s_mensajes.size(), avisos);
        EXPECT_EQ(s_mensajes.back(), "PUESTO EN PELIGRO");
    }
    EXPECT_EQ(club.m_pOficina, nullptr) << "the dismissal closed his office";
    ASSERT_EQ(s_mensajes.size(), 2u);
    EXPECT_EQ(s_mensajes.back().rfind(tx_entrenad::TX_MODO_ENTRENADOR_DESPIDO, 0), 0u);
    club.m_pEntrenador = &coach;
    coach.m_nEquipo = 30;
    lista[1].Dejar();
    lista[1].m_nEquipo = CEntrenador::kSinEquipo;

    // One heavy defeat from well clear of the line to past it, in his first matches or later: a
    // warning, never a dismissal. Back two points clear of the line the warning lapses.
    club.AsignarManager(0);
    delete club.m_pOficina;
    oficina = new OficinaAnotada();
    club.m_pOficina = oficina;
    oficina->m_nIndiceManager = 0;
    s_mensajes.clear();
    for (uint32_t partidos : {3u, 20u}) {
        SCOPED_TRACE(partidos);
        oficina->m_aTipos.clear();
        coach.m_nPartidos = partidos;
        coach.m_bAviso = 0;
        coach.m_bDespedido = 0;
        coach.m_fPuntuacion = static_cast<float>(nivel);
        coach.m_fReferencia = static_cast<float>(nivel) + 12.0f;
        Resultado(0, 6);  // 2 + 3 off: a fall of 17
        EXPECT_FALSE(coach.EvaluarPartido());
        EXPECT_EQ(coach.m_bDespedido, 0);
        EXPECT_EQ(coach.m_bAviso, 1);
        EXPECT_EQ(oficina->m_aTipos, std::vector<uint32_t>{1522u});
        // A fall of 13 and a win: 12, more than 2 clear of the line at 16.
        coach.m_fPuntuacion = static_cast<float>(nivel) - 1.0f;
        Resultado(2, 0);
        EXPECT_FALSE(coach.EvaluarPartido());
        EXPECT_EQ(coach.m_bAviso, 0) << "the warning stayed though he is clear of the line";
    }
    EnlaceClub().m_pMensaje = nullptr;
    plantillas.Vaciar();
    club.AsignarManager(CEquipo::kSinManager);
    CContextoJuego::m_pListaManagers->SetSize(0);
}

// In coach mode a result moves the score by what the two squads promise. Against a rival whose
// squad is worth his club's own, however far the club's name and budget lift its level above its
// squad, a draw at home leaves the score as it was and the other results move it by the even
// match's row; nothing more comes off it match by match.
TEST_F(EvaluacionEntrenador, ModoEntrenadorContraUnRivalIgual)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    CEquipo& club = *CContextoJuego::m_pListaEquipos->GetEquipo(30);
    club.m_nValorClub = 90;
    club.SetPresupuesto(5e10);
    // Neither squad holds a player: both are worth 0, and the club's level stands far above that.
    ASSERT_EQ(club.GetValorMedio(), CContextoJuego::m_pListaEquipos->GetEquipo(31)->GetValorMedio());
    ASSERT_GT(club.CalcularNivel(), 20);
    EXPECT_EQ(DiferenciaRival(45, 45), 0);
    EXPECT_EQ(DiferenciaRival(60, 45), 15);
    const struct {
        int local, visitante;
        uint16_t estadio;
        float cambio;
        const char* que;
    } casos[] = {
        {1, 1, 30, 0.0f, "a draw at home"},   {2, 0, 30, 1.0f, "a win at home"},
        {0, 1, 30, -2.0f, "a defeat at home"}, {1, 1, 31, 0.5f, "a draw away"},
        {1, 0, 31, 2.0f, "a win away"},        {0, 1, 31, -1.0f, "a defeat away"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Coach().m_nPartidos = 0;
        Coach().m_fPuntuacion = 50.0f;
        Coach().m_fReferencia = 50.0f;
        m_Partido.m_nEstadio = c.estadio;
        Resultado(c.local, c.visitante);
        EXPECT_FALSE(Coach().EvaluarPartido());
        EXPECT_FLOAT_EQ(Coach().m_fPuntuacion, 50.0f + c.cambio);
    }
}

// A rating's level name: its tenth, the full stop of "Patético." and "Excelente." left out.
TEST(NombreNivelEntrenador, ByTheRatingsTenth)
{
    const struct {
        float valoracion;
        int indice;
    } casos[] = {{0.0f, 0}, {9.9f, 0}, {10.0f, 1}, {45.0f, 4}, {89.0f, 8}, {99.0f, 9}, {150.0f, 9}, {-3.0f, 0}};
    for (const auto& c : casos) {
        std::string esperado = tx_KLBWinficharentranador::m_szTablaLevel[c.indice];
        if (!esperado.empty() && esperado.back() == '.')
            esperado.pop_back();
        EXPECT_EQ(CEntrenador::NombreNivel(c.valoracion), esperado) << c.valoracion;
        EXPECT_NE(CEntrenador::NombreNivel(c.valoracion).back(), '.');
    }
}

}  // namespace
