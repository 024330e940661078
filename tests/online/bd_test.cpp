// The database engine's bookkeeping: the 72 classes and 111 pairs, lock marks, closures, versions, users and the state record.
#include <gtest/gtest.h>

#include <memory>

#include "core/flujomemoria.h"
#include "online/bd/grupos.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "online/data/clasesdatos.h"
#include "platform/lienzo/lectorbinario.h"
#include "red_memoria.h"

namespace {

// Checks the engine's bookkeeping directly, with no messages pumped: every test starts from an
// engine that has registered its data classes on a channel over an in-memory network. Registration
// order gives the class indices, and these order the classes in the state record, so the first
// test pins them. The other tests build on that table: marks and versions are stored by class and
// key, closures follow the declared pairs, and the state test writes one user's marks to bytes and
// applies them to a second engine.
class BD : public ::testing::Test {
protected:
    pruebared::CRedMemoria m_Red;
    std::unique_ptr<CCanalMensajes> m_pCanal;
    std::unique_ptr<CVTDADB> m_pBD;
    void SetUp() override
    {
        m_pCanal = std::make_unique<CCanalMensajes>(&m_Red);
        m_pBD = std::make_unique<CVTDADB>();
        ASSERT_TRUE(m_pBD->Inicializar(m_pCanal.get(), 0));
        ASSERT_TRUE(m_pBD->RegistrarClasesDatos());
    }
    void TearDown() override
    {
        // The engine was given a raw pointer to the channel, so it must go while the channel still
        // exists; the channel in turn points at m_Red, which outlives both.
        m_pBD.reset();
        m_pCanal.reset();
    }
};

TEST_F(BD, SetentaYDosClasesYCientoOncePares)
{
    ASSERT_EQ(m_pBD->NumClases(), 72u);
    // A sample of the table with both ends, 0 and 71. A class inserted or moved in the
    // registration shifts the indices after it and shows up here.
    struct {
        int indice;
        FabricaVTDA clase;
        bool soloLectura;
    } casos[] = {
        {0, FabricaDe<CVTDAPartida>(), true},          {4, FabricaDe<CVTDAListaEquipos>(), true},
        {5, FabricaDe<CVTDAEquipo>(), false},          {19, FabricaDe<CVTDAJugador>(), false},
        {24, FabricaDe<CVTDASeguroJugador>(), false},  {25, FabricaDe<CVTDAContratoJugador>(), true},
        {33, FabricaDe<CVTDAJugadorPorteros>(), true}, {34, FabricaDe<CVTDAJugadorVenta>(), false},
        {48, FabricaDe<CVTDAEliminarOfertaAJugador>(), false}, {49, FabricaDe<CVTDAListaCompeticiones>(), true},
        {61, FabricaDe<CVTDAListaVentas>(), true},     {62, FabricaDe<CVTDAEmpleados>(), false},
        {70, FabricaDe<CVTDAComprobarOfertaSegunCotizacion>(), false},
        {71, FabricaDe<CVTDACambiarTipoSeguroJugador>(), false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(m_pBD->IndiceClase(c.clase), c.indice);
        EXPECT_EQ(m_pBD->EsClaseSoloLectura(c.clase), c.soloLectura) << c.indice;
    }
    int soloLectura = 0;
    // Adds the flags up as 0 or 1, so a class whose flag flips is caught even when it is not in
    // the sample above; 27 read-only classes leave 45 that may be held for writing.
    for (size_t i = 0; i < m_pBD->NumClases(); ++i)
        soloLectura += m_pBD->Clase(i).m_bSoloLectura;
    EXPECT_EQ(soloLectura, 27);

    const auto& pares = m_pBD->Pares();
    ASSERT_EQ(pares.size(), 111u);
    // This pair and the next are one relation declared both ways: it takes two entries, one per
    // direction, and both count towards the 111.
    EXPECT_EQ(pares[0], std::make_pair(FabricaDe<CVTDABasicListaPlayer>(), FabricaDe<CVTDAListaPlayer>()));
    EXPECT_EQ(pares[1], std::make_pair(FabricaDe<CVTDAListaPlayer>(), FabricaDe<CVTDABasicListaPlayer>()));
    EXPECT_EQ(pares[48], std::make_pair(FabricaDe<CVTDAEquipo>(), FabricaDe<CVTDAJugador>()));
    EXPECT_EQ(pares[110], std::make_pair(FabricaDe<CVTDAJugador>(), FabricaDe<CVTDAComprobarOfertaSegunCotizacion>()));
    EXPECT_TRUE(m_pBD->ExisteDependencia(FabricaDe<CVTDABasicosJugador>(), FabricaDe<CVTDAJugador>()));
    // Direction matters. The first class of a pair depends on the second, so pair 48 (team,
    // player) does not answer for player and team.
    EXPECT_FALSE(m_pBD->ExisteDependencia(FabricaDe<CVTDAJugador>(), FabricaDe<CVTDAEquipo>()));

    // Repeats record nothing and leave the indices alone.
    EXPECT_FALSE(m_pBD->RegistrarClase(FabricaDe<CVTDAEquipo>(), true));
    EXPECT_EQ(m_pBD->NumClases(), 72u);
    // The first registration wins: the class was writable, and the repeat that passed true did not
    // change it.
    EXPECT_FALSE(m_pBD->EsClaseSoloLectura(FabricaDe<CVTDAEquipo>()));
    // A class paired with itself adds nothing, and neither does the next call, whose pair is
    // already at position 48.
    m_pBD->AnadirDependencia(FabricaDe<CVTDAEquipo>(), FabricaDe<CVTDAEquipo>(), true);
    m_pBD->AnadirDependencia(FabricaDe<CVTDAEquipo>(), FabricaDe<CVTDAJugador>(), false);
    EXPECT_EQ(m_pBD->Pares().size(), 111u);
    EXPECT_EQ(m_pBD->IndiceClase(FabricaDe<CVTDAComprobarOfertaSegunCotizacion>()), 70);
}

TEST_F(BD, MarcasDeLecturaYEscritura)
{
    const FabricaVTDA eq = FabricaDe<CVTDAEquipo>();
    const FabricaVTDA contrato = FabricaDe<CVTDAContratoJugador>();
    m_pBD->AnadirUsuario(2);
    m_pBD->AnadirUsuario(3);
    m_pBD->AnadirUsuario(2);
    EXPECT_EQ(m_pBD->Usuarios().size(), 2u);
    // The current state number is stamped on each new mark; the 9 set here comes back as m_nSello
    // below.
    m_pBD->m_nEstado = 9;
    m_pBD->MarcarEscritura(eq, 7, 2);
    EXPECT_TRUE(m_pBD->BloqueadoEscritura(eq, 7));
    EXPECT_TRUE(m_pBD->BloqueadoEscritura(eq, 0)) << "key 0 asks for any key";
    EXPECT_FALSE(m_pBD->BloqueadoEscritura(eq, 8));
    EXPECT_EQ(m_pBD->UsuarioQueBloquea(eq, 7), 2u);
    EXPECT_TRUE(m_pBD->BloqueadoPorUsuario(eq, 7, 2));
    EXPECT_FALSE(m_pBD->BloqueadoPorUsuario(eq, 7, 3));
    EXPECT_FALSE(m_pBD->BloqueadoPorOtro(eq, 7)) << "a write mark is no read mark";
    EXPECT_EQ(m_pBD->BuscarUsuario(2)->Entrada(eq)->m_aBloqueos[0].m_nSello, 9u);

    // Reading the same key turns the write mark into a read mark.
    m_pBD->MarcarLectura(eq, 7, 2);
    // The mark is changed in place, not added beside the old one, so a user has one mark for key 7
    // and never both kinds.
    ASSERT_EQ(m_pBD->BuscarUsuario(2)->Entrada(eq)->m_aBloqueos.size(), 1u);
    EXPECT_FALSE(m_pBD->BloqueadoEscritura(eq, 7));
    EXPECT_TRUE(m_pBD->BloqueadoPorOtro(eq, 7));

    // Key 0 covers every key of the class.
    m_pBD->MarcarEscritura(eq, 0, 3);
    EXPECT_TRUE(m_pBD->BloqueadoEscritura(eq, 1234));
    // User 2's mark on 7 is a read mark by now, so the only writer left is user 3, whose key 0
    // matches 1234.
    EXPECT_EQ(m_pBD->UsuarioQueBloquea(eq, 1234), 3u);
    EXPECT_TRUE(m_pBD->ClaseBloqueada(eq));
    std::vector<uint32_t> ids, claves;
    // Fills two parallel lists, user and key at the same position. User 2 is missing because it
    // holds only a read mark.
    EXPECT_TRUE(m_pBD->UsuariosConClase(eq, ids, claves));
    EXPECT_EQ(ids, std::vector<uint32_t>{3});
    EXPECT_EQ(claves, std::vector<uint32_t>{0});
    m_pBD->MarcarLectura(eq, 0, 2);
    EXPECT_TRUE(m_pBD->BloqueadoPorOtro(eq, 55));

    // A read-only class is never held for writing.
    m_pBD->MarcarEscritura(contrato, 4, 2);
    EXPECT_FALSE(m_pBD->BloqueadoEscritura(contrato, 4));
    // The request leaves no mark at all, not even a read mark in place of the refused write.
    EXPECT_TRUE(m_pBD->BuscarUsuario(2)->Entrada(contrato)->m_aBloqueos.empty());

    m_pBD->LiberarUsuario(3);
    // User 2 still has read marks on this class, so the question is answered by write marks alone.
    EXPECT_FALSE(m_pBD->ClaseBloqueada(eq));
    // Unknown users change nothing.
    m_pBD->MarcarEscritura(eq, 1, 99);
    EXPECT_FALSE(m_pBD->BloqueadoEscritura(eq, 1));
}

TEST_F(BD, QuitarUnUsuarioLiberaASusEsperas)
{
    for (uint32_t id : {2u, 3u, 4u})
        m_pBD->AnadirUsuario(id);
    CUsuarioBD* dos = m_pBD->BuscarUsuario(2);
    // User 2 waits for 3 and 4, and the server waits for 4 too. Both awaited users are set as not
    // servable, the state that removals must undo.
    dos->m_bEsperando = 1;
    dos->m_aEspera = {3, 4};
    m_pBD->PermitirServir(3, false);
    m_pBD->PermitirServir(4, false);
    m_pBD->EsperaServidor() = {4};
    m_pBD->QuitarUsuario(4);
    EXPECT_FALSE(m_pBD->EsUsuario(4));
    EXPECT_EQ(m_pBD->BuscarUsuario(2)->m_aEspera, std::vector<uint32_t>{3});
    EXPECT_TRUE(m_pBD->EsperaServidor().empty());
    EXPECT_EQ(m_pBD->BuscarUsuario(3)->m_bServible, 0) << "still waited for by 2";
    // User 2 was the last one waiting for 3, so its removal has to make 3 servable again;
    // otherwise 3 would stay blocked with nobody left to release it.
    m_pBD->QuitarUsuario(2);
    EXPECT_EQ(m_pBD->BuscarUsuario(3)->m_bServible, 1);
}

// Compares class and key only; the item's third field, the write flag, plays no part.
bool Contiene(const std::vector<CClaveGrupo>& v, FabricaVTDA c, uint32_t k)
{
    for (const CClaveGrupo& i : v)
        if (i.m_pClase == c && i.m_nClave == k)
            return true;
    return false;
}

TEST_F(BD, CierresEnOrdenDeDescubrimientoYCiclos)
{
    std::vector<CClaveGrupo> d;
    // Follows the pairs through several levels, not just the direct dependents. The result is
    // compared by position, so the order of discovery is part of what is checked.
    m_pBD->Dependientes(FabricaDe<CVTDAListaCompeticiones>(), 0, d);
    const FabricaVTDA esperado[] = {
        FabricaDe<CVTDACompeticion>(),           FabricaDe<CVTDACompeticionEquiposSolo>(),
        FabricaDe<CVTDACompeticionResultados>(), FabricaDe<CVTDACompeticionClasificacion>(),
        FabricaDe<CVTDACompeticionProgresoLiga>(), FabricaDe<CVTDACompeticionProgresoTemporadas>(),
        FabricaDe<CVTDACompeticionGoleadores>(), FabricaDe<CVTDACompeticionPorteros>(),
        FabricaDe<CVTDACalendarioEquipo>()};
    ASSERT_EQ(d.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(d[i].m_pClase, esperado[i]) << i;
        EXPECT_EQ(d[i].m_nClave, 0u);
    }

    std::vector<CClaveGrupo> c;
    // The opposite walk, towards what a class depends on. Key 7 is kept for the competition and
    // becomes 0 for the list, which has no key of its own.
    m_pBD->Componentes(FabricaDe<CVTDACompeticionGoleadores>(), 7, c);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0], (CClaveGrupo{FabricaDe<CVTDACompeticion>(), 7, 0})) << "a view names its own competition";
    EXPECT_EQ(c[1], (CClaveGrupo{FabricaDe<CVTDAListaCompeticiones>(), 0, 0}));

    std::vector<CClaveGrupo> nada;
    m_pBD->Dependientes(FabricaDe<CVTDACompeticionEquiposSolo>(), 3, nada);
    EXPECT_TRUE(nada.empty()) << "no class depends on it";

    // Both-ways declarations make cycles; the walk ends, with no item twice.
    std::vector<CClaveGrupo> ciclo;
    m_pBD->Dependientes(FabricaDe<CVTDAEquipo>(), 3, ciclo);
    // The sections answer the team's own key, so the way back through a both-ways pair reaches the
    // start, which is left out.
    EXPECT_TRUE(Contiene(ciclo, FabricaDe<CVTDAHumanoEquipo>(), 3));
    EXPECT_FALSE(Contiene(ciclo, FabricaDe<CVTDAHumanoEquipo>(), 0));
    EXPECT_FALSE(Contiene(ciclo, FabricaDe<CVTDAJugador>(), 0)) << "the team depends on its players, not they on it";
    EXPECT_FALSE(Contiene(ciclo, FabricaDe<CVTDAEquipo>(), 3)) << "the start is not in the result";
    for (size_t i = 0; i < ciclo.size(); ++i)
        for (size_t j = i + 1; j < ciclo.size(); ++j)
            EXPECT_FALSE(ciclo[i] == ciclo[j]);
}

TEST_F(BD, VersionesSeSubenYSePropagan)
{
    // Handed through one change and everything it propagates to. It is emptied before the next
    // change, so that walk does not start with classes left from the last one.
    std::set<FabricaVTDA> v;
    const FabricaVTDA comp = FabricaDe<CVTDACompeticion>();
    const FabricaVTDA gol = FabricaDe<CVTDACompeticionGoleadores>();
    m_pBD->PonerVersion(gol, 2, 5, false, v);
    EXPECT_EQ(m_pBD->VersionServidor(gol, 2), 5u);
    // A key with no stored version reads as 0, which is also why the first increment of
    // competition 4 gives 1.
    EXPECT_EQ(m_pBD->VersionServidor(gol, 3), 0u);
    v.clear();
    m_pBD->IncrementarVersion(comp, 4, v);
    EXPECT_EQ(m_pBD->VersionServidor(comp, 4), 1u);
    // The scorers depend on the competition: key 0 by default, so every stored key goes up.
    EXPECT_EQ(m_pBD->VersionServidor(gol, 2), 6u);
    v.clear();
    m_pBD->IncrementarVersion(comp, 4, v);
    EXPECT_EQ(m_pBD->VersionServidor(comp, 4), 2u);
    EXPECT_EQ(m_pBD->VersionServidor(gol, 2), 7u);
    EXPECT_EQ(m_pBD->VersionServidor(FabricaDe<CVTDAListaCompeticiones>(), 0), 0u) << "components are not touched";

    m_pBD->AnadirUsuario(2);
    // A user's versions are kept apart from the server's: 3 is stored here while the server's own
    // version for this key is 2.
    m_pBD->PonerVersionUsuario(2, comp, 4, 3);
    EXPECT_EQ(m_pBD->VersionUsuario(2, comp, 4), 3u);
    EXPECT_EQ(m_pBD->VersionUsuario(9, comp, 4), 0u);
}

TEST_F(BD, RegistroDeEstadoConAnchosDe1_2Y4Bytes)
{
    const FabricaVTDA eq = FabricaDe<CVTDAEquipo>();  // index 5
    m_pBD->AnadirUsuario(2);
    CEntradaClase* e = m_pBD->BuscarUsuario(2)->Entrada(eq);
    // Fields are write flag, stamp and key. The values sit on the limits of the widths: 255 fits
    // one byte, 256 and 65535 need two, 65536 needs four.
    e->m_aBloqueos = {{1, 255, 256}, {0, 256, 65536}, {1, 65536, 255}, {0, 65535, 0}};
    m_pBD->m_nEstado = 1;
    // Chooses whose record is written; the other users' marks would not be included.
    m_pBD->m_nIdPeer = 2;
    CFlujoMemoria f;
    ASSERT_TRUE(m_pBD->EscribirEstado(f));
    // The state number 1 in four bytes, low byte first, then one byte with the number of user
    // records.
    std::vector<uint8_t> esperado = {1, 0, 0, 0, 1};
    // Classes carry no name in the record, only their position, and an empty one still takes its
    // four-byte count. Reader and writer must therefore register the same classes in the same
    // order.
    for (int i = 0; i < 72; ++i) {
        if (i != 5) {
            esperado.insert(esperado.end(), {0, 0, 0, 0});
            continue;
        }
        esperado.insert(esperado.end(), {4, 0, 0, 0});
        // After the leading byte come stamp 255 in one byte and key 256 in two. The next mark has
        // stamp 256 in two bytes and key 65536 in four, so each value takes its own width.
        esperado.insert(esperado.end(), {0x91, 0xFF, 0x00, 0x01});
        esperado.insert(esperado.end(), {0x40, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00});
        esperado.insert(esperado.end(), {0x21, 0x00, 0x00, 0x01, 0x00, 0xFF});
        esperado.insert(esperado.end(), {0x60, 0xFF, 0xFF, 0x00});
    }
    EXPECT_EQ(f.Bytes(), esperado);

    // A client reads it into a received engine with its own id and class table.
    pruebared::CRedMemoria redCliente;
    redCliente.m_bHost = false;
    CCanalMensajes canalCliente(&redCliente);
    CVTDADB cliente;
    ASSERT_TRUE(cliente.Inicializar(&canalCliente, 0));
    cliente.RegistrarClasesDatos();
    cliente.m_bCliente = 1;
    CVTDADB recibido;
    recibido.m_pCanal = &canalCliente;
    // The receiving engine registers no classes itself; it reaches the client's table through this
    // pointer, so it must be set before reading.
    recibido.m_pBD = &cliente;
    std::vector<uint8_t> copia = f.Bytes();
    CNXReadBinaryFile r;
    r.OpenMemory(copia.data(), static_cast<int32_t>(copia.size()));
    ASSERT_TRUE(recibido.LeerEstado(r));
    // The whole record must be consumed; bytes left over would mean that reader and writer
    // disagree on a width.
    EXPECT_EQ(r.GetPosition(), r.GetSize());
    ASSERT_TRUE(cliente.AplicarEstado(&recibido, 500));
    EXPECT_EQ(cliente.m_nUltimaActividad, 500u);
    ASSERT_EQ(cliente.Usuarios().size(), 1u);
    // The bytes hold no user id, so the client has to supply it when applying the state.
    EXPECT_EQ(cliente.Usuarios()[0].m_nId, 2u) << "the client's own id";
    EXPECT_TRUE(cliente.BloqueadoPorUsuario(eq, 256, 2));
    EXPECT_TRUE(cliente.BloqueadoPorOtro(eq, 65536));
    EXPECT_EQ(cliente.Usuarios()[0].Entrada(eq)->m_aBloqueos[3].m_nSello, 65535u);

    // Every cut is refused and leaves the engine as it was.
    for (size_t n = 0; n < copia.size(); n += 3) {
        CVTDADB corto;
        corto.m_pCanal = &canalCliente;
        corto.m_pBD = &cliente;
        CNXReadBinaryFile rc;
        rc.OpenMemory(copia.data(), static_cast<int32_t>(n));
        EXPECT_FALSE(corto.LeerEstado(rc)) << n;
        EXPECT_TRUE(corto.Usuarios().empty());
    }
    // Counts beyond the bytes, and more than one record, are refused.
    std::vector<uint8_t> malo = {1, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0x0F};
    // 293 bytes is the right length for one record with no marks, so only the first class's count
    // is wrong: it claims 268435455 marks with 284 bytes left.
    malo.resize(5 + 72 * 4, 0);
    malo[5] = 0xFF;
    CNXReadBinaryFile rm;
    rm.OpenMemory(malo.data(), static_cast<int32_t>(malo.size()));
    CVTDADB m;
    m.m_pBD = &cliente;
    EXPECT_FALSE(m.LeerEstado(rm));
    std::vector<uint8_t> dos = {1, 0, 0, 0, 2};
    // Sized for two complete empty records, 581 bytes, so the refusal comes from the count of 2
    // and not from missing data.
    dos.resize(5 + 2 * 72 * 4, 0);
    CNXReadBinaryFile rd;
    rd.OpenMemory(dos.data(), static_cast<int32_t>(dos.size()));
    EXPECT_FALSE(m.LeerEstado(rd));

    // A user without a record: the number and n = 0; applying it leaves the client with none.
    m_pBD->m_nIdPeer = 7;
    CFlujoMemoria g;
    m_pBD->EscribirEstado(g);
    EXPECT_EQ(g.Bytes(), (std::vector<uint8_t>{1, 0, 0, 0, 0}));
    std::vector<uint8_t> gb = g.Bytes();
    CNXReadBinaryFile rg;
    rg.OpenMemory(gb.data(), static_cast<int32_t>(gb.size()));
    CVTDADB vacio;
    vacio.m_pBD = &cliente;
    ASSERT_TRUE(vacio.LeerEstado(rg));
    ASSERT_TRUE(cliente.AplicarEstado(&vacio, 900));
    // The user applied earlier is gone: a new state replaces the old one and is not merged into
    // it.
    EXPECT_TRUE(cliente.Usuarios().empty());
    CVTDAPing ping;
    // A message of another class is refused, not read as if it were an engine.
    EXPECT_FALSE(cliente.AplicarEstado(&ping, 0));
}

}  // namespace
