// The message channel: the wire layout, the filters and the pending queue, registration and the system messages, bad messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexto.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "online/data/sesion.h"
#include "online/red/registrored.h"
#include "red_memoria.h"

namespace {

using namespace pruebared;

// A class with a 30-character name, for the name's length on the wire.
class CVTDAPruebaNombreTreintaLetras : public CVTDAClase<CVTDAPruebaNombreTreintaLetras, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAPruebaNombreTreintaLetras";
    CVTDAPruebaNombreTreintaLetras() : CVTDAClase(2) {}
    bool LeerDatos(CNXInputStream&) override { return true; }
    bool EscribirDatos(CNXOutputStream& f) override { return f.WriteByte(0xAB) == 1; }
};

// Two classes of one name in two categories: a channel keeps both, each found by its category.
class CVTDAPruebaMismoNombreUno : public CVTDAClase<CVTDAPruebaMismoNombreUno, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAPruebaMismoNombre";
    CVTDAPruebaMismoNombreUno() : CVTDAClase(1) {}
    bool LeerDatos(CNXInputStream&) override { return true; }
    bool EscribirDatos(CNXOutputStream&) override { return true; }
};
class CVTDAPruebaMismoNombreDos : public CVTDAClase<CVTDAPruebaMismoNombreDos, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAPruebaMismoNombre";
    CVTDAPruebaMismoNombreDos() : CVTDAClase(2) {}
    bool LeerDatos(CNXInputStream&) override { return true; }
    bool EscribirDatos(CNXOutputStream&) override { return true; }
};

struct SBorrar {
    void operator()(CVTDABase* m) const
    {
        if (m)
            m->Destruir();
    }
};
using Ptr = std::unique_ptr<CVTDABase, SBorrar>;

class Canal : public ::testing::Test {
protected:
    CRedMemoria m_Red;
    std::unique_ptr<CCanalMensajes> m_pCanal;
    void SetUp() override
    {
        m_pCanal = std::make_unique<CCanalMensajes>(&m_Red);
        for (FabricaVTDA f : {FabricaDe<CVTDAPing>(), FabricaDe<CVTDAAuth>(), FabricaDe<CVTDAChatMsg>(),
                              FabricaDe<CVTDASelectEquipo>(), FabricaDe<CVTDASeleccionEquipoInfo>()})
            m_pCanal->RegistrarClase(f);
    }
    std::vector<uint8_t> Ping(uint32_t v) { return Mensaje(1, "CVTDAPing", {uint8_t(v), 0, 0, 0}); }
};

TEST_F(Canal, TablaDeFiltrosPorMascaraYCategoria)
{
    // mask, category, accepted
    const uint32_t casos[][3] = {{0, 1, 1}, {0, 6, 1}, {1, 1, 1}, {1, 5, 1}, {1, 2, 0}, {1, 6, 0}, {2, 2, 1},
                                 {2, 6, 1}, {2, 1, 0}, {2, 5, 0}, {4, 5, 1}, {4, 6, 1}, {4, 1, 0}, {4, 2, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(CCanalMensajes::MascaraAcepta(c[0], c[1]), c[2] != 0) << c[0] << " " << c[1];

    // Through the queue: a mask 2 receive leaves a category-1 message waiting.
    m_Red.Llega(7, Ping(5));
    uint32_t de = 99;
    EXPECT_EQ(m_pCanal->Recibir(de, 2, nullptr, 0), nullptr);
    EXPECT_EQ(de, 0u);
    EXPECT_EQ(m_pCanal->NumPendientes(), 1u);
    Ptr p(m_pCanal->Recibir(de, 1, nullptr, 0));
    ASSERT_TRUE(p);
    EXPECT_EQ(de, 7u);
    EXPECT_EQ(p->GetClave(), 5u);
}

TEST_F(Canal, LosNoPedidosEsperanYSalenEnOrdenDeLlegada)
{
    CVTDAChatMsg a;
    m_Red.Llega(3, Mensaje(1, "CVTDAChatMsg", {1, 0, 'x', 1, 0}));
    m_Red.Llega(4, Ping(9));
    m_Red.Llega(5, Mensaje(1, "CVTDAChatMsg", {1, 0, 'y', 2, 0}));
    uint32_t de = 0;
    // Asking for a ping with another key queues everything.
    EXPECT_EQ(m_pCanal->Recibir(de, 0, "CVTDAPing", 8), nullptr);
    EXPECT_EQ(m_pCanal->NumPendientes(), 3u);
    Ptr ping(m_pCanal->Recibir(de, 0, "CVTDAPing", 9));
    ASSERT_TRUE(ping);
    EXPECT_EQ(de, 4u);
    Ptr x(m_pCanal->Recibir(de, 0, a.GetNombre(), 0));
    ASSERT_TRUE(x);
    EXPECT_STREQ(static_cast<CVTDAChatMsg*>(x.get())->m_szTexto, "x");
    EXPECT_EQ(de, 3u);
    Ptr y(m_pCanal->Recibir(de, 0, a.GetNombre(), 0));
    ASSERT_TRUE(y);
    EXPECT_EQ(static_cast<CVTDAChatMsg*>(y.get())->m_nEquipo, 2u);
    EXPECT_TRUE(m_pCanal->Vacio());
}

TEST_F(Canal, RegistrarDosVecesDejaUnaEntradaYUnaReferencia)
{
    const size_t antes = m_pCanal->NumRegistradas();
    CVTDAPing p;
    EXPECT_EQ(p.GetNumReferencias(), 1);
    EXPECT_FALSE(m_pCanal->RegistrarClase(FabricaDe<CVTDAPing>()));
    EXPECT_EQ(m_pCanal->NumRegistradas(), antes);
    EXPECT_EQ(p.GetNumReferencias(), 1);
    EXPECT_NE(CVTDAPing::Crear(true), nullptr);
    m_pCanal.reset();
    EXPECT_EQ(p.GetNumReferencias(), 0) << "the channel gives its reference back";
    EXPECT_EQ(CVTDAPing::Crear(true), nullptr);
}

TEST_F(Canal, UnaClaseSeBuscaPorNombreCategoriaYTipoYLaPrimeraRegistradaGana)
{
    const FabricaVTDA uno = FabricaDe<CVTDAPruebaMismoNombreUno>(), dos = FabricaDe<CVTDAPruebaMismoNombreDos>();
    ASSERT_TRUE(m_pCanal->RegistrarClase(uno));
    ASSERT_TRUE(m_pCanal->RegistrarClase(dos)) << "the same name in another category is another class";
    EXPECT_FALSE(m_pCanal->RegistrarClase(uno));
    const char* nombre = CVTDAPruebaMismoNombreUno::kNombreClase;
    // A copy of the name, not the class's own text: the name is compared, not its address.
    const std::string copia = nombre;
    // category asked, name, kind, the class found (null: none)
    const struct {
        uint32_t categoria;
        const char* nombre;
        int32_t tipo;
        FabricaVTDA esperada;
    } casos[] = {
        {0, nombre, kVTDADatos, uno},       {1, nombre, kVTDADatos, uno},
        {2, copia.c_str(), kVTDADatos, dos}, {4, nombre, kVTDADatos, nullptr},
        {0, nombre, kVTDAJugadorEntra, nullptr}, {0, "CVTDAPruebaMismoNombr", kVTDADatos, nullptr},
        {0, "CVTDAPing", kVTDADatos, FabricaDe<CVTDAPing>()}, {0, CVTDANewPlayer::kNombreClase, kVTDAJugadorEntra, FabricaDe<CVTDANewPlayer>()},
        {0, nullptr, kVTDADatos, nullptr},
    };
    for (const auto& c : casos) {
        Ptr m(m_pCanal->BuscarClase(c.categoria, c.nombre, c.tipo));
        EXPECT_EQ(m ? m->GetFabrica() : nullptr, c.esperada) << c.categoria << " " << (c.nombre ? c.nombre : "(null)") << " " << c.tipo;
    }
    Ptr m(m_pCanal->Instancia(dos, false));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->m_nCategoria, 2u);
    EXPECT_EQ(m_pCanal->Instancia(FabricaDe<CVTDAPruebaNombreTreintaLetras>(), false), nullptr) << "not registered";
}

TEST_F(Canal, FormaEnElCableYLoQueNoSeEnvia)
{
    CVTDAPruebaNombreTreintaLetras t;
    ASSERT_EQ(std::strlen(t.GetNombre()), 30u);
    const uint32_t a = 6;
    ASSERT_TRUE(m_pCanal->Enviar(&t, &a));
    ASSERT_EQ(m_Red.m_aEnviados.size(), 1u);
    const std::vector<uint8_t>& b = m_Red.m_aEnviados[0].m_aBytes;
    ASSERT_EQ(b.size(), 1u + 2u + 30u + 1u);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(b[1], 30);
    EXPECT_EQ(b[2], 0);
    EXPECT_EQ(std::string(b.begin() + 3, b.begin() + 33), t.GetNombre());
    EXPECT_EQ(b[33], 0xAB);
    EXPECT_EQ(m_Red.m_aEnviados[0].m_nId, 6u);
    EXPECT_EQ(m_pCanal->BytesEnviados(), 34u);

    CVTDANewPlayer n;
    EXPECT_FALSE(m_pCanal->Enviar(&n, &a));
    EXPECT_EQ(m_Red.m_aEnviados.size(), 1u);
}

TEST_F(Canal, AvisosDelProveedorSonNewPlayerYKillPlayer)
{
    m_Red.Llega(3, {}, 2, "Ana");
    m_Red.Llega(3, {}, 3, "");
    m_Red.Llega(4, {}, 9, "");  // a kind no class has: dropped
    uint32_t de = 0;
    Ptr n(m_pCanal->Recibir(de, 0, CVTDANewPlayer::kNombreClase, 0));
    ASSERT_TRUE(n);
    EXPECT_EQ(static_cast<CVTDANewPlayer*>(n.get())->m_nId, 3u);
    EXPECT_STREQ(static_cast<CVTDANewPlayer*>(n.get())->m_szNombre, "Ana");
    Ptr k(m_pCanal->Recibir(de, 0, nullptr, 0));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->GetTipoMensaje(), 3);
    EXPECT_EQ(m_pCanal->Recibir(de, 0, nullptr, 0), nullptr);
    EXPECT_TRUE(m_Red.m_aExpulsados.empty());
}

TEST_F(Canal, MensajesMalosSeTiranYSuRemitenteCae)
{
    struct {
        std::vector<uint8_t> bytes;
        bool cae;
    } casos[] = {
        {Mensaje(1, "CVTDAChatMsg", {10, 0, 'a', 'b', 'c'}), true},      // a text longer than the message
        {Mensaje(1, "CVTDAChatMsg", {1, 0, 'a', 7}), true},               // cut in its last field
        {{1, 0xFF, 0xFF, 'C'}, true},                                      // a name longer than the message
        {Mensaje(1, "CVTDANadie", {}), true},                              // no such class
        {Mensaje(2, "CVTDASeleccionEquipoInfo", {0xFF, 0xFF, 0xFF, 0x7F}), true},  // a count beyond the bytes
        {Mensaje(1, "CVTDAPing", {1, 0, 0, 0}), false},
    };
    uint32_t id = 10;
    for (const auto& c : casos) {
        m_Red.m_aExpulsados.clear();
        m_Red.Llega(id, c.bytes);
        uint32_t de = 0;
        Ptr m(m_pCanal->Recibir(de, 0, nullptr, 0));
        EXPECT_EQ(m == nullptr, c.cae) << id;
        EXPECT_EQ(m_Red.m_aExpulsados, c.cae ? std::vector<uint32_t>{id} : std::vector<uint32_t>{}) << id;
        ++id;
    }
    // A client loses its link instead.
    m_Red.m_bHost = false;
    m_Red.Llega(1, {1, 0xFF, 0xFF});
    uint32_t de = 0;
    EXPECT_EQ(m_pCanal->Recibir(de, 0, nullptr, 0), nullptr);
    EXPECT_TRUE(m_Red.m_bSesionCerrada);
}

// A class whose reader refuses every body it is given, whole as it may be (a value out of range).
class CVTDAPruebaRechazada : public CVTDAClase<CVTDAPruebaRechazada, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAPruebaRechazada";
    CVTDAPruebaRechazada() : CVTDAClase(1) {}
    bool LeerDatos(CNXInputStream&) override { return false; }
    bool EscribirDatos(CNXOutputStream&) override { return true; }
};

// A client of this build and a server of a later one: a frame of a class the client does not know,
// whole (its name fits the frame, the body is the rest), goes by with the session open and a line
// naming the class and the server; a frame whose name runs past it, or a known class cut short,
// closes the session with a line naming the server. What follows a skipped frame still comes.
TEST_F(Canal, UnClienteSaltaLaClaseQueNoConoceYCierraAnteLaTramaMala)
{
    static std::vector<std::string> s_aLineas;
    PonerRegistroRed([](const char* linea) { s_aLineas.push_back(linea); });
    struct SCaso {
        const char* que;
        std::vector<uint8_t> bytes;
        bool cierra;
        bool tomado;           // the frame itself comes out as a message
        const char* dicho;     // what the line says beside the server's name (null: no line)
    } casos[] = {
        {"clase desconocida entera", Mensaje(1, "CVTDASucesosFuturos", {3, 0, 0, 0, 9, 9, 9}), false, false,
         "CVTDASucesosFuturos"},
        {"clase desconocida sin cuerpo", Mensaje(1, "CVTDAOtraFutura", {}), false, false, "CVTDAOtraFutura"},
        {"nombre mas largo que la trama", {1, 40, 0, 'C', 'V', 'T'}, true, false, "cabecera mala"},
        {"nombre que no cabe en ninguna", {1, 0xFF, 0xFF, 'C'}, true, false, "cabecera mala"},
        {"clase conocida corta", Mensaje(1, "CVTDAChatMsg", {10, 0, 'a', 'b'}), true, false, "corto"},
        {"clase conocida que su lector rechaza", Mensaje(1, "CVTDAPruebaRechazada", {1, 2, 3}), true, false,
         "mal formado"},
        {"clase conocida entera", Mensaje(1, "CVTDAChatMsg", {1, 0, 'a', 7, 0}), false, true, nullptr},
    };
    for (const SCaso& c : casos) {
        CRedMemoria red;
        red.m_bHost = false;
        red.m_aDirecciones[1] = "192.0.2.1:7777";
        CCanalMensajes canal(&red);
        canal.RegistrarClase(FabricaDe<CVTDAPing>());
        canal.RegistrarClase(FabricaDe<CVTDAChatMsg>());
        canal.RegistrarClase(FabricaDe<CVTDAPruebaRechazada>());
        s_aLineas.clear();
        red.Llega(1, c.bytes);
        red.Llega(1, Ping(5));
        uint32_t de = 0;
        Ptr m(canal.Recibir(de, 0, nullptr, 0));
        EXPECT_EQ(red.m_bSesionCerrada, c.cierra) << c.que;
        EXPECT_TRUE(red.m_aExpulsados.empty()) << c.que;
        if (c.tomado) {
            ASSERT_NE(m, nullptr) << c.que;
            EXPECT_STREQ(m->GetNombre(), "CVTDAChatMsg") << c.que;
            m.reset(canal.Recibir(de, 0, nullptr, 0));
        }
        if (!c.cierra) {
            ASSERT_NE(m, nullptr) << c.que << ": what followed the frame was lost";
            EXPECT_STREQ(m->GetNombre(), "CVTDAPing") << c.que;
        }
        if (!c.dicho) {
            EXPECT_TRUE(s_aLineas.empty()) << c.que;
            continue;
        }
        ASSERT_EQ(s_aLineas.size(), 1u) << c.que;
        EXPECT_NE(s_aLineas[0].find(c.dicho), std::string::npos) << s_aLineas[0];
        EXPECT_NE(s_aLineas[0].find("1 (192.0.2.1:7777)"), std::string::npos) << s_aLineas[0];
    }
    PonerRegistroRed(nullptr);
}

// Each unknown class a server sends is said once however often it comes, its name's control
// characters shown as '?'; past the bound of names one line says the rest go by unsaid.
TEST_F(Canal, CadaClaseDesconocidaSeDiceUnaVez)
{
    static std::vector<std::string> s_aLineas;
    PonerRegistroRed([](const char* linea) { s_aLineas.push_back(linea); });
    m_Red.m_bHost = false;
    for (int i = 0; i < 3; ++i)
        m_Red.Llega(1, Mensaje(1, "CVTDANueva", {uint8_t(i)}));
    m_Red.Llega(1, Mensaje(1, std::string("CVTDA\nOtra\x1b"), {}));
    uint32_t de = 0;
    EXPECT_EQ(Ptr(m_pCanal->Recibir(de, 0, nullptr, 0)), nullptr);
    EXPECT_FALSE(m_Red.m_bSesionCerrada);
    EXPECT_EQ(m_pCanal->MensajesSaltados(), 4u);
    ASSERT_EQ(s_aLineas.size(), 2u);
    EXPECT_NE(s_aLineas[0].find("CVTDANueva"), std::string::npos) << s_aLineas[0];
    EXPECT_NE(s_aLineas[1].find("CVTDA?Otra?"), std::string::npos) << s_aLineas[1];

    s_aLineas.clear();
    for (size_t i = 0; i < 2 * CCanalMensajes::kMaxClasesSaltadas; ++i)
        m_Red.Llega(1, Mensaje(1, "CVTDAClase" + std::to_string(i), {}));
    EXPECT_EQ(Ptr(m_pCanal->Recibir(de, 0, nullptr, 0)), nullptr);
    EXPECT_FALSE(m_Red.m_bSesionCerrada);
    // Two names were said before: the bound's rest, then one line for all beyond.
    ASSERT_EQ(s_aLineas.size(), CCanalMensajes::kMaxClasesSaltadas - 2 + 1);
    EXPECT_NE(s_aLineas.back().find("sin decirlo"), std::string::npos) << s_aLineas.back();
    PonerRegistroRed(nullptr);
}

// The log's line about a bad message names its sender by its number and, as the provider knows
// them, its address and port, as the provider's own lines about a link do; one the provider knows no
// address for is named by its number alone. A message whole on the wire that its reader refuses is
// named too: the message goes, its sender stays.
TEST_F(Canal, LaLineaDeUnMensajeMaloNombraLaDireccionDelRemitente)
{
    static std::vector<std::string> s_aLineas;
    PonerRegistroRed([](const char* linea) { s_aLineas.push_back(linea); });
    ASSERT_TRUE(m_pCanal->RegistrarClase(FabricaDe<CVTDAPruebaRechazada>()));
    m_Red.m_aDirecciones[14] = "192.0.2.44:50000";
    m_Red.m_aDirecciones[10] = "192.0.2.7:40122";
    m_Red.m_aDirecciones[11] = "198.51.100.3:5100";
    m_Red.m_aDirecciones[12] = "203.0.113.9:61000";
    struct SCaso {
        uint32_t de;
        std::vector<uint8_t> bytes;
        const char* nombrado;  // how the line names the sender
    } casos[] = {
        {10, Mensaje(1, "CVTDAChatMsg", {10, 0, 'a', 'b', 'c'}), "de 10 (192.0.2.7:40122)"},  // cut short
        {11, Mensaje(1, "CVTDANadie", {}), "de 11 (198.51.100.3:5100)"},                       // no such class
        {12, {1, 0xFF, 0xFF, 'C'}, "de 12 (203.0.113.9:61000)"},                               // a name too long
        {13, Mensaje(1, "CVTDANadie", {}), "de 13 "},                                           // no address known
        {14, Mensaje(1, "CVTDAPruebaRechazada", {1, 2, 3}), "de 14 (192.0.2.44:50000)"},       // refused whole
    };
    for (const SCaso& c : casos) {
        s_aLineas.clear();
        m_Red.m_aExpulsados.clear();
        m_Red.Llega(c.de, c.bytes);
        uint32_t de = 0;
        Ptr m(m_pCanal->Recibir(de, 0, nullptr, 0));
        EXPECT_EQ(m, nullptr) << c.nombrado;
        ASSERT_EQ(s_aLineas.size(), 1u) << c.nombrado;
        EXPECT_NE(s_aLineas[0].find(c.nombrado), std::string::npos) << s_aLineas[0];
        EXPECT_EQ(m_Red.m_aExpulsados, c.de == 14 ? std::vector<uint32_t>{} : std::vector<uint32_t>{c.de})
            << c.nombrado;
    }
    EXPECT_EQ(m_pCanal->NumPendientes(), 0u) << "a refused message is kept";
    PonerRegistroRed(nullptr);
}

// A data class of the database, whose body marks that it was read.
class CVTDAPruebaDatos : public CVTDAClase<CVTDAPruebaDatos, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAPruebaDatos";
    static inline int s_nLeidos = 0;
    CVTDAPruebaDatos() : CVTDAClase(2) {}
    bool LeerDatos(CNXInputStream&) override { return ++s_nLeidos > 0; }
    bool EscribirDatos(CNXOutputStream&) override { return true; }
};

// A data class's body sent bare, outside a data group and its locks: the host neither reads it into
// its game nor keeps it, and drops the sender; a session message from the same peer still comes
// through, and a client takes what its server sends.
TEST_F(Canal, UnCuerpoDeDatosFueraDeUnGrupoNoLoLeeElAnfitrionYSuRemitenteCae)
{
    CVTDADB bd;
    bd.Inicializar(m_pCanal.get(), 0);  // false: the channel has the ping and the login already
    ASSERT_EQ(m_pCanal->GetBD(), &bd);
    ASSERT_TRUE(bd.RegistrarClase(FabricaDe<CVTDAPruebaDatos>(), false));
    CVTDAPruebaDatos::s_nLeidos = 0;
    m_Red.Llega(7, Mensaje(2, "CVTDAPruebaDatos", {}));
    uint32_t de = 0;
    Ptr m(m_pCanal->Recibir(de, 0, nullptr, 0));
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(CVTDAPruebaDatos::s_nLeidos, 0) << "read into the host's game";
    EXPECT_EQ(m_Red.m_aExpulsados, std::vector<uint32_t>{7});
    EXPECT_EQ(m_pCanal->NumPendientes(), 0u);
    m_Red.Llega(8, Ping(3));
    m.reset(m_pCanal->Recibir(de, 0, nullptr, 0));
    EXPECT_NE(m, nullptr);
    EXPECT_EQ(de, 8u);

    m_Red.m_bHost = false;
    m_Red.Llega(1, Mensaje(2, "CVTDAPruebaDatos", {}));
    m.reset(m_pCanal->Recibir(de, 0, nullptr, 0));
    EXPECT_NE(m, nullptr);
    EXPECT_EQ(CVTDAPruebaDatos::s_nLeidos, 1);
}

// A class marked as only the host's to send: a host that gets it from a peer drops the peer without
// reading the body (nor keeping it), and a message of another class from another peer still comes
// through; a client takes it from its server as any other.
class CVTDAPruebaDelHost : public CVTDAClase<CVTDAPruebaDelHost, CVTDASinClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAPruebaDelHost";
    static inline int s_nLeidos = 0;
    CVTDAPruebaDelHost() : CVTDAClase(1) {}
    bool LeerDatos(CNXInputStream&) override { return ++s_nLeidos > 0; }
    bool EscribirDatos(CNXOutputStream&) override { return true; }
};

TEST_F(Canal, LoQueSoloEnviaElAnfitrionNoSeLeeDeUnPeerYEsteCae)
{
    EXPECT_FALSE(m_pCanal->SoloDelHost(FabricaDe<CVTDAPruebaDelHost>())) << "not registered yet";
    ASSERT_TRUE(m_pCanal->RegistrarClase(FabricaDe<CVTDAPruebaDelHost>()));
    ASSERT_TRUE(m_pCanal->SoloDelHost(FabricaDe<CVTDAPruebaDelHost>()));
    std::vector<std::string> lineas;
    static std::vector<std::string>* s_pLineas = nullptr;
    s_pLineas = &lineas;
    PonerRegistroRed([](const char* l) { s_pLineas->push_back(l); });
    CVTDAPruebaDelHost::s_nLeidos = 0;
    m_Red.Llega(7, Mensaje(1, "CVTDAPruebaDelHost", std::vector<uint8_t>(1000, 0xEE)));
    m_Red.Llega(8, Ping(3));
    uint32_t de = 0;
    Ptr m(m_pCanal->Recibir(de, 0, "CVTDAPruebaDelHost", 0));
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(CVTDAPruebaDelHost::s_nLeidos, 0) << "its body was read";
    EXPECT_EQ(m_Red.m_aExpulsados, std::vector<uint32_t>{7});
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_NE(lineas[0].find("CVTDAPruebaDelHost de 7"), std::string::npos) << lineas[0];
    m.reset(m_pCanal->Recibir(de, 0, nullptr, 0));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(de, 8u);
    EXPECT_EQ(m_pCanal->NumPendientes(), 0u);

    m_Red.m_bHost = false;
    m_Red.Llega(1, Mensaje(1, "CVTDAPruebaDelHost", {}));
    m.reset(m_pCanal->Recibir(de, 0, nullptr, 0));
    EXPECT_NE(m, nullptr);
    EXPECT_EQ(CVTDAPruebaDelHost::s_nLeidos, 1);
    PonerRegistroRed(nullptr);
}

// The clubs' lists are the host's answer: a host reads a peer's request for them (also in the form
// of empty lists, the object's own default), and refuses by its reader (dropped, the sender kept) one
// that carries a competition, before reading its lists; a client reads the lists its server sends.
TEST_F(Canal, ElAnfitrionSoloLeeLaPeticionDeLasListasDeClubes)
{
    CVTDASeleccionEquipoInfo peticion;
    peticion.m_bPeticion = true;
    CVTDASeleccionEquipoInfo listas;
    listas.m_aCompeticiones.resize(3);
    for (auto& c : listas.m_aCompeticiones) {
        c.m_nPais = CVTDASeleccionEquipoInfo::kPaises[0];
        c.m_aListas.resize(50);
    }
    auto cuerpo = [&](CVTDASeleccionEquipoInfo& m) {
        CRedMemoria red;
        CCanalMensajes canal(&red);
        canal.RegistrarClase(FabricaDe<CVTDASeleccionEquipoInfo>());
        const uint32_t a = 2;
        canal.Enviar(&m, &a);
        return red.m_aEnviados.back().m_aBytes;
    };
    CVTDASeleccionEquipoInfo vacia;
    m_Red.Llega(7, cuerpo(listas));
    m_Red.Llega(7, cuerpo(peticion));
    m_Red.Llega(7, cuerpo(vacia));
    uint32_t de = 0;
    Ptr m(m_pCanal->Recibir(de, 0, "CVTDASeleccionEquipoInfo", 0));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(static_cast<CVTDASeleccionEquipoInfo*>(m.get())->m_bPeticion);
    m.reset(m_pCanal->Recibir(de, 0, "CVTDASeleccionEquipoInfo", 0));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(static_cast<CVTDASeleccionEquipoInfo*>(m.get())->m_aCompeticiones.empty());
    EXPECT_TRUE(m_Red.m_aExpulsados.empty());
    EXPECT_EQ(m_pCanal->NumPendientes(), 0u);

    m_Red.m_bHost = false;
    m_Red.Llega(1, cuerpo(listas));
    m.reset(m_pCanal->Recibir(de, 0, "CVTDASeleccionEquipoInfo", 0));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(static_cast<CVTDASeleccionEquipoInfo*>(m.get())->m_aCompeticiones.size(), 3u);
}

TEST(BaseVTDA, LaClaseEnCursoEstaEnElContextoDelHilo)
{
    EXPECT_EQ(GetClaseOnlineActual(), nullptr);
    EXPECT_EQ(SetClaseOnlineActual(FabricaDe<CVTDAChatMsg>()), FabricaDe<CVTDAChatMsg>());
    EXPECT_EQ(CContextoJuego::m_pClaseOnlineActual, reinterpret_cast<const void*>(FabricaDe<CVTDAChatMsg>()))
        << "the record streamers read it there";
    EXPECT_TRUE(Iguales(GetClaseOnlineActual(), FabricaDe<CVTDAChatMsg>()));
    EXPECT_FALSE(Iguales(GetClaseOnlineActual(), FabricaDe<CVTDAPing>()));
    SetClaseOnlineActual(nullptr);
    EXPECT_EQ(CContextoJuego::m_pClaseOnlineActual, nullptr);
}

TEST(BaseVTDA, InstanciaCompartidaPorHiloYMismaClase)
{
    CVTDAChatMsg a, b;
    CVTDAChatUsers c;
    EXPECT_TRUE(a.MismaClase(b));
    EXPECT_FALSE(a.MismaClase(c));
    EXPECT_EQ(CVTDAChatMsg::Crear(true), nullptr);
    a.LiberarInstancia();
    EXPECT_EQ(a.GetNumReferencias(), 0);
    a.AdquirirInstancia();
    a.AdquirirInstancia();
    CVTDABase* primera = a.GetInstancia();
    EXPECT_EQ(CVTDAChatMsg::Crear(true), primera);
    EXPECT_EQ(a.GetNumReferencias(), 2);
    a.LiberarInstancia();
    a.LiberarInstancia();
    EXPECT_EQ(CVTDAChatMsg::Crear(true), nullptr);
    a.AdquirirInstancia();
    EXPECT_NE(a.GetInstancia(), nullptr) << "a fresh one after the count fell to 0";
    a.LiberarInstancia();
}

TEST_F(Canal, UnRemitenteQueInundaLaColaSeExpulsaYLosDemasSiguen)
{
    // 300 pings from 7 that nobody asks for, then one chat line from 8.
    for (int i = 0; i < 300; ++i)
        m_Red.Llega(7, Ping(static_cast<uint32_t>(i)));
    m_Red.Llega(8, Mensaje(1, "CVTDAChatMsg", {1, 0, 'x', 1, 0}));
    uint32_t de = 0;
    Ptr chat(m_pCanal->Recibir(de, 0, "CVTDAChatMsg", 0));
    ASSERT_TRUE(chat);
    EXPECT_EQ(de, 8u);
    ASSERT_EQ(m_Red.m_aExpulsados.size(), 1u);
    EXPECT_EQ(m_Red.m_aExpulsados[0], 7u);
    // Its queued messages went with it; what it sent after the limit was not kept.
    EXPECT_EQ(m_pCanal->NumPendientes(), 0u);

    // A client's only peer is its host: it is never dropped for this.
    m_Red.m_bHost = false;
    for (int i = 0; i < 300; ++i)
        m_Red.Llega(1, Ping(static_cast<uint32_t>(i)));
    EXPECT_EQ(m_pCanal->Recibir(de, 0, "CVTDAChatMsg", 0), nullptr);
    EXPECT_EQ(m_pCanal->NumPendientes(), 300u);
    EXPECT_EQ(m_Red.m_aExpulsados.size(), 1u);
}

// Seventeen peers, each just under its own bound, fill the host's queue with messages no step asks
// for: the next message is still read (a queue read no further would hold every peer's messages,
// their departures among them), the heaviest sender going with its messages.
TEST_F(Canal, UnaColaLlenaDeLoQueNadiePideNoDejaSinLeerALosDemas)
{
    const uint32_t remitentes = CCanalMensajes::kMaxPendientes / (CCanalMensajes::kMaxPendientesRemitente - 1) + 1;
    for (uint32_t r = 0; r < remitentes; ++r)
        for (size_t i = 0; i < CCanalMensajes::kMaxPendientesRemitente - 1 - (r == 3 ? 0 : 1); ++i)
            m_Red.Llega(10 + r, Ping(static_cast<uint32_t>(i)));
    m_Red.Llega(8, Mensaje(1, "CVTDAChatMsg", {1, 0, 'x', 1, 0}));
    uint32_t de = 0;
    Ptr chat(m_pCanal->Recibir(de, 0, "CVTDAChatMsg", 0));
    ASSERT_TRUE(chat);
    EXPECT_EQ(de, 8u);
    ASSERT_EQ(m_Red.m_aExpulsados.size(), 1u);
    EXPECT_EQ(m_Red.m_aExpulsados[0], 13u) << "the sender with the most waiting";
    EXPECT_LT(m_pCanal->NumPendientes(), CCanalMensajes::kMaxPendientes);
    EXPECT_TRUE(m_Red.m_aEntrantes.empty()) << "everything was read";
}


// The host's queue is bounded by the bytes its messages came in as well as by their count: a peer
// whose messages waiting would pass its share goes (one message alone always waits), and with the
// queue over its bytes in all the peer with the most bytes waiting goes, the others staying.
TEST_F(Canal, LosBytesQueEsperanTambienTienenTope)
{
    std::vector<std::string> lineas;
    static std::vector<std::string>* s_pLineas = nullptr;
    s_pLineas = &lineas;
    PonerRegistroRed([](const char* l) { s_pLineas->push_back(l); });
    const auto grande = [this](uint32_t v, size_t bytes) {
        std::vector<uint8_t> m = Ping(v);
        m.resize(bytes, 0x5A);  // what the ping's reader leaves unread still came in
        return m;
    };
    const size_t cuota = CCanalMensajes::kMaxBytesPendientesRemitente;
    uint32_t de = 0;

    // A peer's share: two messages of 3/8 of it wait, a third goes over it.
    for (uint32_t i = 0; i < 3; ++i)
        m_Red.Llega(7, grande(i, cuota * 3 / 8));
    // One message larger than a share waits alone.
    m_Red.Llega(9, grande(0, cuota + 1));
    m_Red.Llega(8, Mensaje(1, "CVTDAChatMsg", {1, 0, 'x', 1, 0}));
    Ptr chat(m_pCanal->Recibir(de, 0, "CVTDAChatMsg", 0));
    ASSERT_TRUE(chat);
    EXPECT_EQ(de, 8u);
    ASSERT_EQ(m_Red.m_aExpulsados, std::vector<uint32_t>{7u});
    EXPECT_EQ(m_pCanal->BytesPendientesDe(7), 0u) << "its messages went with it";
    EXPECT_EQ(m_pCanal->BytesPendientesDe(9), cuota + 1);
    EXPECT_EQ(m_pCanal->NumPendientes(), 1u);
    ASSERT_FALSE(lineas.empty());
    EXPECT_NE(lineas[0].find("mas bytes"), std::string::npos) << lineas[0];
    Ptr ping(m_pCanal->Recibir(de, 0, "CVTDAPing", 0));
    ASSERT_TRUE(ping);
    EXPECT_EQ(de, 9u);
    EXPECT_EQ(m_pCanal->BytesPendientes(), 0u) << "a message taken gives its bytes back";

    // Peers each within their share fill the queue's bytes: the heaviest goes, the rest wait.
    m_Red.m_aExpulsados.clear();
    const size_t cada = cuota / 2 - 64;
    const uint32_t peers = static_cast<uint32_t>(CCanalMensajes::kMaxBytesPendientes / (2 * cada)) + 1;
    for (uint32_t p = 0; p < peers; ++p)
        for (uint32_t i = 0; i < 2; ++i)
            m_Red.Llega(20 + p, grande(i, cada + (p == 3 && i == 1 ? 16 : 0)));
    EXPECT_EQ(m_pCanal->Recibir(de, 0, "CVTDAChatMsg", 0), nullptr);
    ASSERT_EQ(m_Red.m_aExpulsados, std::vector<uint32_t>{23u}) << "the sender with the most bytes waiting";
    EXPECT_TRUE(m_Red.m_aEntrantes.empty()) << "everything was read";
    EXPECT_LE(m_pCanal->BytesPendientes(), CCanalMensajes::kMaxBytesPendientes);
    EXPECT_EQ(m_pCanal->NumPendientes(), 2u * (peers - 1));
    EXPECT_EQ(m_pCanal->BytesPendientesDe(20 + peers - 1), 2 * cada);
    PonerRegistroRed(nullptr);
}

}  // namespace
