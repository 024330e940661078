// The database engine's pump between a server and clients in memory: authentication after admission,
// pings, data groups, refusals, write-backs, the server's lock wait and the client's waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "online/bd/grupos.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "online/data/clasesdatos.h"
#include "platform/lienzo/excepcion.h"
#include "red_ayuda.h"
#include "red_memoria.h"

namespace {

using namespace pruebared;

struct SExtremo : CAnfitrionBD {
    CRedMemoria m_Red;
    std::unique_ptr<CCanalMensajes> m_pCanal;
    std::unique_ptr<CVTDADB> m_pBD;
    uint32_t m_nId = 0;
    std::set<uint32_t> m_aAdmitidos;
    std::function<bool(uint32_t, FabricaVTDA, uint32_t)> m_fnEscribir;
    int m_nEventos = 0;
    bool m_bEnlace = true;
    std::function<void()> m_fnBombear;

    SExtremo(uint32_t id, bool servidor, const CRelojRed& reloj) : m_nId(id)
    {
        m_Red.m_bHost = servidor;
        m_pCanal = std::make_unique<CCanalMensajes>(&m_Red);
        m_pBD = std::make_unique<CVTDADB>();
        m_pBD->m_bServidor = servidor ? 1 : 0;
        m_pBD->m_bCliente = servidor ? 0 : 1;
        m_pBD->PonerReloj(reloj);
        m_pBD->PonerAnfitrion(this);
        m_pBD->Inicializar(m_pCanal.get(), reloj.Ahora());
        m_pBD->RegistrarClasesDatos();
    }
    ~SExtremo() override
    {
        m_pBD.reset();
        m_pCanal.reset();
    }
    bool PuedeAutenticar(uint32_t id) override { return m_aAdmitidos.count(id) > 0; }
    bool PuedeEscribir(uint32_t id, FabricaVTDA c, uint32_t k) override { return !m_fnEscribir || m_fnEscribir(id, c, k); }
    int EventosServidorEnCola() override { return m_nEventos; }
    void BombearSesiones() override
    {
        if (m_fnBombear)
            m_fnBombear();
    }
    bool EnlaceVivo() override { return m_bEnlace; }
};

// A keyed class that may be held for writing and whose body needs no game: on a client its key,
// on the host nothing.
const FabricaVTDA kEquipo = FabricaDe<CVTDAMeterEnCarteraEquipo>();
const FabricaVTDA kLista = FabricaDe<CVTDAListaEquipos>();  // read-only

class Bomba : public ::testing::Test {
protected:
    CRelojPrueba m_Reloj;
    std::unique_ptr<SExtremo> m_pServidor;
    std::vector<std::unique_ptr<SExtremo>> m_aClientes;

    void SetUp() override
    {
        m_pServidor = std::make_unique<SExtremo>(1, true, m_Reloj.Reloj());
        for (uint32_t id : {2u, 3u}) {
            m_aClientes.push_back(std::make_unique<SExtremo>(id, false, m_Reloj.Reloj()));
            m_aClientes.back()->m_fnBombear = [this] { Ronda(); };
        }
    }
    SExtremo& Servidor() { return *m_pServidor; }
    SExtremo& Cliente(int i) { return *m_aClientes[static_cast<size_t>(i)]; }
    CVTDADB& BDS() { return *m_pServidor->m_pBD; }

    // Carries what each side sent to the other.
    void Rutear()
    {
        for (auto& m : Servidor().m_Red.m_aEnviados)
            for (auto& c : m_aClientes)
                if (c->m_nId == m.m_nId)
                    c->m_Red.Llega(1, m.m_aBytes);
        Servidor().m_Red.m_aEnviados.clear();
        for (auto& c : m_aClientes) {
            for (auto& m : c->m_Red.m_aEnviados)
                Servidor().m_Red.Llega(c->m_nId, m.m_aBytes);
            c->m_Red.m_aEnviados.clear();
        }
    }
    // One pump of every engine, the server's in between.
    void Ronda()
    {
        for (auto& c : m_aClientes)
            c->m_pBD->Procesar(0);
        Rutear();
        BDS().Procesar(0);
        Rutear();
        for (auto& c : m_aClientes)
            c->m_pBD->Procesar(0);
        Rutear();
    }
    // Admits a client and lets it authenticate.
    void Entrar(int i)
    {
        Servidor().m_aAdmitidos.insert(Cliente(i).m_nId);
        ASSERT_TRUE(Cliente(i).m_pBD->EnviarAuth());
        Ronda();
        ASSERT_TRUE(BDS().EsUsuario(Cliente(i).m_nId));
        ASSERT_TRUE(Cliente(i).m_pBD->m_bEstadoRecibido);
    }
    void Pedir(int i, std::vector<CClaveGrupo> items)
    {
        CVTDADataGroup g;
        g.m_aItems = std::move(items);
        ASSERT_TRUE(Cliente(i).m_pBD->PedirGrupoDatos(g));
    }
    bool Expulsado(uint32_t id) const
    {
        const auto& e = m_pServidor->m_Red.m_aExpulsados;
        return std::find(e.begin(), e.end(), id) != e.end();
    }
    bool EnLog(const char* texto) const
    {
        for (const std::string& l : m_pServidor->m_pBD->GetLog())
            if (l.find(texto) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(Bomba, LaAutenticacionExigeAdmisionYElValorDelPrograma)
{
    struct {
        bool admitido;
        uint32_t valor;
        bool usuario;
        const char* log;
    } casos[] = {
        {true, CVTDAAuth::ValorPrograma(), true, "NUEVO JUGADOR ACEPTADO"},
        {true, CVTDAAuth::ValorPrograma() ^ 1u, false, "CONTRASEÑA INCORRECTA"},
        {false, CVTDAAuth::ValorPrograma(), false, "SIN ADMISION"},
    };
    for (const auto& c : casos) {
        m_aClientes.clear();
        m_pServidor.reset();
        SetUp();
        if (c.admitido)
            Servidor().m_aAdmitidos.insert(2);
        CVTDAAuth a;
        a.m_nValor = c.valor;
        const uint32_t uno = 1;
        ASSERT_TRUE(Cliente(0).m_pCanal->Enviar(&a, &uno));
        Ronda();
        EXPECT_EQ(BDS().EsUsuario(2), c.usuario) << c.log;
        EXPECT_EQ(Expulsado(2), !c.usuario) << c.log;
        EXPECT_TRUE(EnLog(c.log)) << c.log;
        // Only the accepted one got the state record numbered 1, which lets its requests out.
        EXPECT_EQ(Cliente(0).m_pBD->m_bEstadoRecibido != 0, c.usuario) << c.log;
        m_aClientes.clear();
        m_pServidor.reset();
    }
}

TEST_F(Bomba, PingContestadoMantieneYPingViejoOFaltaExpulsan)
{
    Entrar(0);
    Entrar(1);
    m_Reloj.m_nAhora += CVTDADB::kIntervaloPing;
    // Client 2 answers the ping through its pump; client 3 hears nothing this time.
    BDS().Procesar(0);
    const std::vector<CRedMemoria::SMensaje> enviados = Servidor().m_Red.m_aEnviados;
    Servidor().m_Red.m_aEnviados.clear();
    for (const auto& m : enviados)
        if (m.m_nId == 2)
            Cliente(0).m_Red.Llega(1, m.m_aBytes);
    Cliente(0).m_pBD->Procesar(0);
    Rutear();
    BDS().Procesar(0);
    EXPECT_EQ(BDS().BuscarUsuario(2)->m_bVivo, 1);
    EXPECT_EQ(BDS().BuscarUsuario(3)->m_bVivo, 0);
    EXPECT_EQ(Cliente(0).m_pBD->m_nUltimaActividad, m_Reloj.m_nAhora);

    // The next pass drops the one that missed it.
    m_Reloj.m_nAhora += CVTDADB::kIntervaloPing;
    BDS().Procesar(0);
    EXPECT_TRUE(Expulsado(3));
    EXPECT_FALSE(BDS().EsUsuario(3));
    EXPECT_TRUE(BDS().EsUsuario(2));

    // A ping whose value is not the last one sent drops the sender.
    CVTDAPing viejo;
    viejo.SetClave(BDS().BuscarUsuario(2)->m_nSelloPing - 1);
    const uint32_t uno = 1;
    Cliente(0).m_pCanal->Enviar(&viejo, &uno);
    Rutear();
    BDS().Procesar(0);
    EXPECT_TRUE(Expulsado(2));
}

TEST_F(Bomba, GruposLeidosYEscritosConSusMarcasYVersiones)
{
    Entrar(0);
    Entrar(1);
    Pedir(0, {{kEquipo, 5, 1}, {kLista, 0, 0}});
    Cliente(0).m_pBD->EsperarDatos();
    EXPECT_TRUE(BDS().BloqueadoPorUsuario(kEquipo, 5, 2));
    EXPECT_EQ(BDS().VersionUsuario(2, kEquipo, 5), 1u);
    EXPECT_TRUE(Cliente(0).m_pBD->TieneGrupo({{kEquipo, 5, 1}, {kLista, 0, 0}}));

    // Reading what another user writes is served; writing it is refused.
    Pedir(1, {{kEquipo, 5, 0}});
    Cliente(1).m_pBD->EsperarDatos();
    EXPECT_TRUE(Cliente(1).m_pBD->TieneGrupo({{kEquipo, 5, 0}}));

    // A read-only class asked for writing is refused even with nobody holding it; the versions the
    // refused request had recorded for its earlier items are taken back.
    Pedir(1, {{kEquipo, 7, 0}, {kLista, 0, 1}});
    Ronda();
    EXPECT_EQ(BDS().VersionUsuario(3, kEquipo, 7), 0u);
    EXPECT_FALSE(BDS().BloqueadoPorUsuario(kLista, 0, 3));
}

TEST_F(Bomba, EscrituraEnEquipoAjenoRechazadaYReintentadaTrasCuatroSegundos)
{
    Servidor().m_fnEscribir = [](uint32_t id, FabricaVTDA c, uint32_t k) { return c != kEquipo || k == id * 10; };
    Entrar(0);
    Entrar(1);
    // Client 3 owns team 30, not 20.
    Pedir(1, {{kEquipo, 20, 1}});
    Ronda();
    EXPECT_FALSE(BDS().BloqueadoEscritura(kEquipo, 20));
    EXPECT_EQ(BDS().VersionUsuario(3, kEquipo, 20), 0u);

    // A request refused because client 2 holds the team for writing: the wait pauses 4 s after the
    // refusal and asks again; the holder's release lets the second try through.
    Pedir(0, {{kEquipo, 20, 1}});
    Cliente(0).m_pBD->EsperarDatos();
    Servidor().m_fnEscribir = nullptr;
    Pedir(1, {{kEquipo, 20, 1}});
    const uint32_t antes = m_Reloj.m_nAhora;
    bool liberado = false;
    m_Reloj.m_fnAlDormir = [&] {
        if (!liberado && m_Reloj.m_nAhora - antes >= CVTDADB::kPausaRechazo) {
            BDS().LiberarUsuario(2);
            liberado = true;
        }
    };
    Cliente(1).m_pBD->EsperarDatos();
    EXPECT_TRUE(liberado);
    EXPECT_GE(m_Reloj.m_nAhora - antes, CVTDADB::kPausaRechazo);
    EXPECT_TRUE(BDS().BloqueadoPorUsuario(kEquipo, 20, 3));
}

// A refusal that answers no request of the client (a number it never sent, or one already answered)
// makes it neither pause as after a refusal nor take its data as incomplete; it is said in its log,
// naming the sender. Its own request's refusal still pauses it.
TEST_F(Bomba, UnRechazoQueNadiePidioNoDetieneAlCliente)
{
    Entrar(0);
    CVTDADB& cliente = *Cliente(0).m_pBD;
    const uint32_t id = Cliente(0).m_nId;
    const auto rechazo = [&](uint32_t peticion) {
        CVTDADataGroup g;
        g.m_aItems = {{kEquipo, 5, 1}};
        g.m_nPeticion = peticion;
        g.m_bRechazado = 1;
        ASSERT_TRUE(Servidor().m_pCanal->Enviar(&g, &id));
        Rutear();
    };
    const auto dicho = [&] {
        for (const std::string& l : cliente.GetLog())
            if (l.find("SIN PETICION QUE LO ESPERE") != std::string::npos && l.find("DE 1") != std::string::npos)
                return true;
        return false;
    };
    for (const uint32_t peticion : {cliente.m_nPeticion + 7, cliente.m_nPeticion}) {
        cliente.BorrarLog();
        const uint32_t antes = m_Reloj.m_nAhora;
        ASSERT_NO_FATAL_FAILURE(rechazo(peticion));
        cliente.Procesar(0);
        EXPECT_LT(m_Reloj.m_nAhora - antes, CVTDADB::kPausaRechazo) << peticion;
        EXPECT_FALSE(cliente.m_bIncompleto) << peticion;
        EXPECT_TRUE(dicho()) << peticion;
    }
    // The client's own request, refused by the server itself (a read-only class asked for writing).
    Pedir(0, {{kLista, 0, 1}});
    cliente.Procesar(0);
    ASSERT_EQ(cliente.m_aPeticionesPendientes.size(), 1u);
    cliente.BorrarLog();
    const uint32_t antes = m_Reloj.m_nAhora;
    Ronda();
    EXPECT_GE(m_Reloj.m_nAhora - antes, CVTDADB::kPausaRechazo);
    EXPECT_TRUE(cliente.m_aPeticionesPendientes.empty());
    EXPECT_FALSE(dicho());
}

TEST_F(Bomba, DevolucionAnunciadaReconocidaYAplicada)
{
    Entrar(0);
    Pedir(0, {{kEquipo, 5, 1}});
    Cliente(0).m_pBD->EsperarDatos();
    const uint32_t peticion = Cliente(0).m_pBD->m_nPeticion;
    EXPECT_TRUE(Cliente(0).m_pBD->LiberarGruposDatos());
    // Announcement and final send: two numbers; the server raised the item's version and dropped the locks.
    EXPECT_EQ(Cliente(0).m_pBD->m_nPeticion, peticion + 2);
    EXPECT_EQ(BDS().VersionServidor(kEquipo, 5), 1u);
    EXPECT_EQ(BDS().VersionUsuario(2, kEquipo, 5), 2u);
    EXPECT_FALSE(BDS().BloqueadoEscritura(kEquipo, 5));
    EXPECT_FALSE(BDS().BuscarUsuario(2)->m_bEsperando);
    EXPECT_TRUE(Cliente(0).m_pBD->m_aRetenidos.empty());
    EXPECT_FALSE(Expulsado(2));
}

// A write-back whose body the host refuses (an action it will not carry out; here, with no game,
// a promotion of nobody) still ends the write: the sender gets its answer at once, the host drops
// the locks and the user's wait, and another user may then hold the item. Dropped, it left the
// sender waiting until it took the link as lost.
TEST_F(Bomba, DevolucionConCuerpoRechazadoTerminaLaEscritura)
{
    const FabricaVTDA accion = FabricaDe<CVTDAPromocionarJuvenilEquipo>();
    const uint32_t clave = ClaveEquipoJugador(9, 5);
    Entrar(0);
    Entrar(1);
    Pedir(0, {{accion, clave, 1}});
    Cliente(0).m_pBD->EsperarDatos();
    ASSERT_TRUE(BDS().BloqueadoPorUsuario(accion, clave, 2));
    const uint32_t inicio = m_Reloj.m_nAhora;
    // Bounded: two minutes of the fake clock end a wait that never would.
    m_Reloj.m_fnAlDormir = [&] {
        if (m_Reloj.m_nAhora - inicio > 120000)
            throw CGFXException(5003, "");
    };
    bool liberado = false;
    try {
        liberado = Cliente(0).m_pBD->LiberarGruposDatos();
    } catch (const CGFXException& e) {
        ADD_FAILURE() << "the release ended with " << e.GetCode();
    }
    m_Reloj.m_fnAlDormir = nullptr;
    ASSERT_TRUE(liberado);
    EXPECT_LT(m_Reloj.m_nAhora - inicio, CVTDADB::kPausaRechazo);
    EXPECT_FALSE(BDS().BloqueadoEscritura(accion, clave));
    EXPECT_FALSE(BDS().BuscarUsuario(2)->m_bEsperando);
    EXPECT_FALSE(Expulsado(2));
    EXPECT_TRUE(Cliente(0).m_pBD->m_aRetenidos.empty());
    Pedir(1, {{accion, clave, 1}});
    Cliente(1).m_pBD->EsperarDatos();
    EXPECT_TRUE(BDS().BloqueadoPorUsuario(accion, clave, 3));
}

TEST_F(Bomba, BloqueoDelServidorEsperaQuinceSegundosInformaYExpulsa)
{
    Entrar(0);
    Entrar(1);
    Pedir(0, {{kEquipo, 5, 1}});
    Cliente(0).m_pBD->EsperarDatos();

    ASSERT_TRUE(BDS().PedirBloqueo({{kEquipo, 5, 1}}));
    Rutear();
    Cliente(0).m_pBD->Procesar(0);
    EXPECT_TRUE(Cliente(0).m_pBD->m_bDatosCambiados);  // told its data changes
    EXPECT_FALSE(BDS().BuscarUsuario(2)->m_bServible);
    EXPECT_TRUE(BDS().BuscarUsuario(3)->m_bServible);

    const uint32_t antes = m_Reloj.m_nAhora;
    EXPECT_FALSE(BDS().BloquearClases(15000, true));
    EXPECT_GT(m_Reloj.m_nAhora - antes, 15000u);
    EXPECT_TRUE(EnLog("***** SERVIDOR INTENTA BLOQUEAR ESTAS CLASES: "));
    EXPECT_TRUE(EnLog("     * CVTDAMeterEnCarteraEquipo [ID=5]  (por usuario 2)"));
    EXPECT_TRUE(Expulsado(2));
    EXPECT_FALSE(Expulsado(3));
    EXPECT_TRUE(BDS().DesbloquearClases());
    EXPECT_FALSE(BDS().BloqueoEnCurso());
    EXPECT_TRUE(BDS().BuscarUsuario(3)->m_bServible);

    // With nobody holding the items the wait ends at once.
    ASSERT_FALSE(BDS().PedirBloqueo({{kEquipo, 5, 1}}));
    EXPECT_TRUE(BDS().BloquearClases(15000, true));
    BDS().DesbloquearClases();
}

TEST_F(Bomba, LasEsperasDelClienteTerminanCon5003O5002)
{
    struct {
        const char* caso;
        bool autenticado;
        bool enlace;
        int eventos;
        int codigo;
        uint32_t minimo;  // clock advance at least
    } casos[] = {
        {"silencio con usuario", true, true, 0, 5003, CVTDADB::kSilencioPerdida},
        {"silencio sin usuario", false, true, 0, 5003, CVTDADB::kSilencioPerdida},
        {"enlace caido", true, false, 0, 5003, 0},
        {"eventos en cola", true, true, 1, 5002, 0},
    };
    for (const auto& c : casos) {
        m_aClientes.clear();
        m_pServidor.reset();
        SetUp();
        if (c.autenticado)
            Entrar(0);
        SExtremo& cl = Cliente(0);
        cl.m_bEnlace = c.enlace;
        cl.m_nEventos = c.eventos;
        if (c.eventos == 0)
            cl.m_fnBombear = [] {};  // the server stays silent
        else
            Servidor().m_fnEscribir = [](uint32_t, FabricaVTDA, uint32_t) { return false; };
        // With events queued the request is refused, so the wait goes on past the answer.
        Pedir(0, {{kEquipo, 5, static_cast<uint8_t>(c.eventos ? 1 : 0)}});
        if (c.eventos == 0 && c.autenticado) {
            EXPECT_EQ(cl.m_pBD->m_aPeticionesPendientes.size(), 1u) << c.caso;
        }
        const uint32_t antes = m_Reloj.m_nAhora;
        int codigo = 0;
        try {
            cl.m_pBD->EsperarDatos();
        } catch (const CGFXException& e) {
            codigo = e.GetCode();
        }
        EXPECT_EQ(codigo, c.codigo) << c.caso;
        EXPECT_GE(m_Reloj.m_nAhora - antes, c.minimo) << c.caso;
        EXPECT_LT(m_Reloj.m_nAhora - antes, CVTDADB::kSilencioPerdida + 1000) << c.caso;
        m_aClientes.clear();
        m_pServidor.reset();
    }
}

TEST_F(Bomba, DosPeticionesEnColaSalenJuntasYSoloElUltimoEstadoCuenta)
{
    SExtremo& cl = Cliente(0);
    // Before the server's first state nothing leaves.
    Pedir(0, {{kEquipo, 5, 0}});
    Pedir(0, {{kEquipo, 6, 0}});
    EXPECT_EQ(cl.m_pBD->NumPeticionesEnCola(), 2u);
    EXPECT_TRUE(cl.m_Red.m_aEnviados.empty());
    Servidor().m_aAdmitidos.insert(2);
    cl.m_pBD->EnviarAuth();
    Rutear();
    BDS().Procesar(0);
    Rutear();
    cl.m_pBD->Procesar(0);  // state 1 arrives
    cl.m_pBD->Procesar(0);  // both requests go out, numbered 2 and 3
    EXPECT_EQ(cl.m_pBD->m_aPeticionesPendientes, (std::vector<uint32_t>{2, 3}));
    Rutear();
    BDS().Procesar(0);
    Rutear();
    // Two state records arrive, 2 then 3; only 3 sets the flag.
    for (int i = 0; i < 4; ++i)
        cl.m_pBD->Procesar(0);
    EXPECT_TRUE(cl.m_pBD->m_bEstadoRecibido);
    EXPECT_EQ(cl.m_pBD->m_nEstado, 3u);
    EXPECT_TRUE(cl.m_pBD->m_aPeticionesPendientes.empty());
}

}  // namespace
