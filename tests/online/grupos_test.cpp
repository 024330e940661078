// Data groups: request bodies, refusal and announcement tails, index 255, bodies applied with their checks, cut groups refused.
#include <gtest/gtest.h>

#include <memory>

#include "core/flujomemoria.h"
#include "online/bd/grupos.h"
#include "online/canal.h"
#include "online/data/clasesdatos.h"
#include "platform/lienzo/lectorbinario.h"
#include "red_memoria.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A data class whose body is its key and a value; the value 0xDEAD cannot be
// placed on this side. Read bodies land in `s_aLeidos`.
class CVTDAPruebaGrupo : public CVTDAClase<CVTDAPruebaGrupo, CVTDAConClave> {
public:
    static constexpr char kNombreClase[] = "CVTDAPruebaGrupo";
    static inline std::vector<std::pair<uint32_t, uint16_t>> s_aLeidos;
    static inline uint16_t s_nValor = 0x1234;
    CVTDAPruebaGrupo() : CVTDAClase(2) {}
    bool EscribirDatos(CNXOutputStream& f) override
    {
        f.WriteDWord(m_nClave);
        f.WriteWord(s_nValor);
        return true;
    }
    bool LeerDatos(CNXInputStream& f) override
    {
        uint16_t v = 0;
        f.Read(m_nClave);
        f.Read(v);
        if (f.HasError())
            return false;
        s_aLeidos.emplace_back(m_nClave, v);
        if (v == 0xDEAD)
            m_bValido = false;
        return true;
    }
};

// The engine of one side with the data classes and the test class (index 72).
struct SLado {
    pruebared::CRedMemoria red;
    CCanalMensajes canal{&red};
    CVTDADB bd;
    SLado(bool cliente)
    {
        red.m_bHost = !cliente;
        bd.m_bCliente = cliente ? 1 : 0;
        bd.m_bServidor = cliente ? 0 : 1;
        bd.Inicializar(&canal, 0);
        bd.RegistrarClasesDatos();
        bd.RegistrarClase(FabricaDe<CVTDAPruebaGrupo>(), false);
    }
    template <class T>
    void Preparar(T& g, uint32_t peer = 2)
    {
        g.m_pCanal = &canal;
        g.m_pBD = &bd;
        g.m_nIdPeer = peer;
    }
};

template <class T>
Bytes Escribir(T& g, bool* ok = nullptr)
{
    CFlujoMemoria f;
    const bool r = g.EscribirDatos(f);
    if (ok)
        *ok = r;
    return f.Bytes();
}

template <class T>
bool Leer(T& g, Bytes b, bool* todo = nullptr)
{
    CNXReadBinaryFile f;
    f.OpenMemory(b.data(), static_cast<int32_t>(b.size()));
    const bool ok = g.LeerDatos(f);
    if (todo)
        *todo = f.GetPosition() == f.GetSize();
    return ok && !f.HasError();
}

TEST(GruposDatos, PeticionVaciaYConItemsEIndice255)
{
    SLado s(true);
    CVTDADataGroupReq vacia;
    s.Preparar(vacia);
    vacia.m_nPeticion = 0x0A0B0C0D;
    EXPECT_EQ(Escribir(vacia), (Bytes{0, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A}));

    CVTDADataGroupReq p;
    s.Preparar(p);
    p.AnadirItem(FabricaDe<CVTDAEquipo>(), 300, true);
    p.AnadirItem(FabricaDe<CVTDAPing>(), 1, false);  // not a table class
    p.AnadirItem(FabricaDe<CVTDACompeticion>(), 0, false);
    p.m_nPeticion = 9;
    const Bytes b = Escribir(p);
    EXPECT_EQ(b, (Bytes{3, 0, 0, 0, 5, 0x2C, 1, 0, 0, 1, 255, 1, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 9, 0, 0, 0}));

    SLado servidor(false);
    CVTDADataGroupReq r;
    servidor.Preparar(r);
    bool todo = false;
    EXPECT_FALSE(Leer(r, b, &todo)) << "index 255 is no class";
    EXPECT_TRUE(todo);
    EXPECT_EQ(r.m_nPeticion, 9u) << "the request number is still read in its place";
    ASSERT_EQ(r.m_aItems.size(), 2u);
    EXPECT_EQ(r.m_aItems[0].m_pClase, FabricaDe<CVTDAEquipo>());
    EXPECT_EQ(r.m_aItems[1].m_pClase, nullptr);

    // An index beyond the table is no class either; a count beyond the bytes is refused.
    CVTDADataGroupReq fuera;
    servidor.Preparar(fuera);
    EXPECT_FALSE(Leer(fuera, {1, 0, 0, 0, 200, 1, 0, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(fuera.m_nPeticion, 4u);
    CVTDADataGroupReq enorme;
    servidor.Preparar(enorme);
    EXPECT_FALSE(Leer(enorme, {0xFF, 0xFF, 0xFF, 0x0F, 5, 0, 0, 0, 0, 0}));
    CVTDADataGroupReq sinCanal;
    EXPECT_FALSE(Leer(sinCanal, {0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(GruposDatos, ColasDeRechazoYAviso)
{
    SLado s(false);
    CVTDADataGroup g;
    s.Preparar(g);
    g.m_nPeticion = 2;
    g.m_bRechazado = 1;
    EXPECT_EQ(Escribir(g), (Bytes{0, 0, 0, 0, 2, 0, 0, 0, 0, 1}));
    g.m_bAviso = 1;
    EXPECT_EQ(Escribir(g), (Bytes{0, 0, 0, 0, 2, 0, 0, 0, 1}));

    SLado c(true);
    c.bd.m_aPeticionesPendientes = {2};
    CVTDADataGroup r;
    c.Preparar(r, 1);
    ASSERT_TRUE(Leer(r, {0, 0, 0, 0, 2, 0, 0, 0, 0, 1}));
    EXPECT_EQ(r.m_bRechazado, 1);
    CVTDADataGroup a;
    c.Preparar(a, 1);
    ASSERT_TRUE(Leer(a, {0, 0, 0, 0, 2, 0, 0, 0, 1}));
    EXPECT_EQ(a.m_bAviso, 1);
}

class GruposConCuerpos : public ::testing::Test {
protected:
    SLado m_Servidor{false};
    SLado m_Cliente{true};
    void SetUp() override
    {
        CVTDAPruebaGrupo::s_aLeidos.clear();
        CVTDAPruebaGrupo::s_nValor = 0x1234;
        m_Cliente.bd.m_aPeticionesPendientes = {7};
    }
    Bytes Respuesta(std::initializer_list<uint32_t> claves, bool* ok = nullptr)
    {
        CVTDADataGroup g;
        m_Servidor.Preparar(g, 2);
        for (uint32_t k : claves)
            g.AnadirItem(FabricaDe<CVTDAPruebaGrupo>(), k, false);
        g.m_nPeticion = 7;
        return Escribir(g, ok);
    }
};

TEST_F(GruposConCuerpos, ElClienteAplicaLaRespuestaASuPeticion)
{
    bool ok = false;
    const Bytes b = Respuesta({4, 5}, &ok);
    ASSERT_TRUE(ok);
    const Bytes esperado = {2, 0, 0, 0, 72, 4, 0, 0, 0, 0, 72, 5, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0,
                            4, 0, 0, 0, 0x34, 0x12, 5, 0, 0, 0, 0x34, 0x12};
    EXPECT_EQ(b, esperado);
    CVTDADataGroup r;
    m_Cliente.Preparar(r, 1);
    bool todo = false;
    ASSERT_TRUE(Leer(r, b, &todo));
    EXPECT_TRUE(todo);
    EXPECT_TRUE(r.m_bValido);
    EXPECT_EQ(CVTDAPruebaGrupo::s_aLeidos.size(), 2u);

    // A body that cannot be placed: read, and the group marked incomplete.
    CVTDAPruebaGrupo::s_nValor = 0xDEAD;
    CVTDADataGroup inc;
    m_Cliente.Preparar(inc, 1);
    ASSERT_TRUE(Leer(inc, Respuesta({4})));
    EXPECT_FALSE(inc.m_bValido);

    // Without a request of that number nothing is applied.
    CVTDAPruebaGrupo::s_aLeidos.clear();
    m_Cliente.bd.m_aPeticionesPendientes = {8};
    CVTDADataGroup ajeno;
    m_Cliente.Preparar(ajeno, 1);
    EXPECT_FALSE(Leer(ajeno, b));
    EXPECT_TRUE(CVTDAPruebaGrupo::s_aLeidos.empty());
}

TEST_F(GruposConCuerpos, ClaveDistintaOCorteHacenFallar)
{
    Bytes b = Respuesta({4, 5});
    b[22] = 9;  // the first body names key 9 for item key 4
    CVTDADataGroup r;
    m_Cliente.Preparar(r, 1);
    EXPECT_FALSE(Leer(r, b));
    EXPECT_EQ(CVTDAPruebaGrupo::s_aLeidos.size(), 2u) << "the other bodies are still read";

    const Bytes entero = Respuesta({4, 5});
    for (size_t n = 0; n < entero.size(); ++n) {
        CVTDADataGroup corto;
        m_Cliente.Preparar(corto, 1);
        EXPECT_FALSE(Leer(corto, Bytes(entero.begin(), entero.begin() + static_cast<std::ptrdiff_t>(n)))) << n;
    }
}

TEST_F(GruposConCuerpos, ElServidorSoloAceptaLoQueElUsuarioTieneParaEscribir)
{
    // A client's write-back of item 4 read by the server from user 2.
    CVTDADataGroup g;
    m_Cliente.Preparar(g, 1);
    g.AnadirItem(FabricaDe<CVTDAPruebaGrupo>(), 4, true);
    g.m_nPeticion = 3;
    const Bytes b = Escribir(g);
    m_Servidor.bd.AnadirUsuario(2);
    m_Servidor.bd.MarcarLectura(FabricaDe<CVTDAPruebaGrupo>(), 4, 2);
    CVTDADataGroup r;
    m_Servidor.Preparar(r, 2);
    EXPECT_FALSE(Leer(r, b)) << "held for reading only";
    EXPECT_TRUE(CVTDAPruebaGrupo::s_aLeidos.empty());
    m_Servidor.bd.MarcarEscritura(FabricaDe<CVTDAPruebaGrupo>(), 4, 2);
    CVTDADataGroup r2;
    m_Servidor.Preparar(r2, 2);
    EXPECT_TRUE(Leer(r2, b));
    EXPECT_EQ(CVTDAPruebaGrupo::s_aLeidos.size(), 1u);
}

}  // namespace
