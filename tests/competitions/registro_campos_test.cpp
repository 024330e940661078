// The field walk of a division's record: one list of fields written and read back the same, the
// flag bytes read as the leagues read them, and a short or damaged record refused with the stream
// given back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "competitions/registrocampos.h"
#include "core/registroflujo.h"
#include "tests/competitions/flujos_prueba.h"

namespace {

// A record of one field of each kind, named once for both directions as a division names its own.
struct CRegistroCamposPrueba {
    uint16_t m_nValor = 0;
    uint16_t m_anTabla[3] = {};
    CNXDate m_Fecha;
    bool m_bBandera = false;
    bool m_bDecidido = false;
    int32_t m_nEtapa = 0;
    CDesempateLiga m_Desempate;

    ~CRegistroCamposPrueba() { m_Desempate.Borrar(); }

    template <class Paso, class Registro>
    static void Campos(Paso r, Registro& x)
    {
        r.Campo(x.m_nValor);
        r.Campo(x.m_anTabla);
        r.Fecha(x.m_Fecha);
        r.BanderaUno(x.m_bBandera);
        r.Cierre(x.m_bDecidido, x.m_nEtapa);
        r.Desempates(&x.m_Desempate, 1);
    }
    bool Guardar(CNXOutputStream& f) const
    {
        return IntentarRegistro(f, [&] { Campos(CEscrituraCompeticion(f), *this); });
    }
    bool Cargar(CNXInputStream& f)
    {
        return IntentarRegistro(f, [&] { Campos(CLecturaCompeticion(f), *this); });
    }
};

CRegistroCamposPrueba RegistroCamposLleno()
{
    CRegistroCamposPrueba r;
    r.m_nValor = 0x1234;
    r.m_anTabla[0] = 7;
    r.m_anTabla[1] = 0;
    r.m_anTabla[2] = 0xFFFF;
    r.m_Fecha = CNXDate(18, 6, 2001);
    r.m_bBandera = true;
    r.m_bDecidido = true;
    r.m_nEtapa = 4;
    r.m_Desempate.m_Fecha = CNXDate(24, 6, 2001);
    return r;
}

std::vector<uint8_t> BytesRegistroCampos(CRegistroCamposPrueba& r)
{
    CFlujoMemoria f;
    EXPECT_TRUE(r.Guardar(f));
    return f.Bytes();
}

// Where the one-byte fields lie: the value and the table (8 bytes), then the date, then the flag,
// the settlement's byte and stage, the decider's flag and its date.
size_t TamFechaRegistro()
{
    CFlujoMemoria f;
    CNXDate(1, 1, 2001).Escribir(f);
    return f.Bytes().size();
}

}  // namespace

TEST(RegistroCampos, LoEscritoSeLeeIgualEnUnRegistroNuevo)
{
    CRegistroCamposPrueba escrito = RegistroCamposLleno();
    const std::vector<uint8_t> bytes = BytesRegistroCampos(escrito);
    const size_t fecha = TamFechaRegistro();
    ASSERT_EQ(bytes.size(), 8 + fecha + 1 + 3 + 1 + fecha);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 0x1234);
    EXPECT_EQ(bytes[8 + fecha], 1) << "the flag";
    EXPECT_EQ(bytes[9 + fecha], 1) << "the title settled";
    EXPECT_EQ(bytes[10 + fecha] | bytes[11 + fecha] << 8, 4) << "the stage, 16 bits";
    EXPECT_EQ(bytes[12 + fecha], 0) << "no decider's match";

    CRegistroCamposPrueba leido;
    CLectorBytes lector(bytes);
    ASSERT_TRUE(leido.Cargar(lector));
    EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(leido.m_nValor, 0x1234);
    EXPECT_EQ(leido.m_anTabla[0], 7);
    EXPECT_EQ(leido.m_anTabla[1], 0);
    EXPECT_EQ(leido.m_anTabla[2], 0xFFFF);
    EXPECT_TRUE(leido.m_Fecha == CNXDate(18, 6, 2001));
    EXPECT_TRUE(leido.m_bBandera);
    EXPECT_TRUE(leido.m_bDecidido);
    EXPECT_EQ(leido.m_nEtapa, 4);
    EXPECT_EQ(leido.m_Desempate.m_pPartido, nullptr);
    EXPECT_TRUE(leido.m_Desempate.m_Fecha == CNXDate(24, 6, 2001));
    EXPECT_EQ(BytesRegistroCampos(leido), bytes);
}

TEST(RegistroCampos, UnByteDeMarcaQueNoEsUnoSeLeeComoNo)
{
    CRegistroCamposPrueba escrito = RegistroCamposLleno();
    const std::vector<uint8_t> bytes = BytesRegistroCampos(escrito);
    const size_t fecha = TamFechaRegistro();
    struct Caso {
        size_t posicion;
        uint8_t valor;
        bool bandera, decidido;
    };
    for (const Caso& c : {Caso{8 + fecha, 0, false, true}, Caso{8 + fecha, 2, false, true},
                          Caso{8 + fecha, 0xFF, false, true}, Caso{9 + fecha, 0, true, false},
                          Caso{9 + fecha, 3, true, false}}) {
        CRegistroCamposPrueba leido;
        const std::vector<uint8_t> cambiado = ConByte(bytes, c.posicion, c.valor);
        CLectorBytes lector(cambiado);
        ASSERT_TRUE(leido.Cargar(lector)) << c.posicion << " " << int{c.valor};
        EXPECT_EQ(leido.m_bBandera, c.bandera) << c.posicion << " " << int{c.valor};
        EXPECT_EQ(leido.m_bDecidido, c.decidido) << c.posicion << " " << int{c.valor};
        EXPECT_EQ(leido.m_nEtapa, 4);
    }
}

TEST(RegistroCampos, UnRegistroCortoODanadoSeRechazaYDevuelveElFlujo)
{
    CRegistroCamposPrueba escrito = RegistroCamposLleno();
    const std::vector<uint8_t> bytes = BytesRegistroCampos(escrito);
    const size_t fecha = TamFechaRegistro();
    // Every cut short of the whole record, and a decider's flag byte other than 0 or 1.
    std::vector<std::vector<uint8_t>> malos;
    for (size_t largo = 0; largo < bytes.size(); ++largo)
        malos.emplace_back(bytes.begin(), bytes.begin() + static_cast<long>(largo));
    malos.push_back(ConByte(bytes, 12 + fecha, 2));
    for (size_t i = 0; i < malos.size(); ++i) {
        CRegistroCamposPrueba leido;
        CLectorBytes lector(malos[i]);
        EXPECT_FALSE(leido.Cargar(lector)) << i;
        EXPECT_EQ(lector.GetPosition(), 0) << i;
    }
    // A write that comes up short at any byte fails, its stream given back too.
    for (int32_t cabe = 0; cabe < static_cast<int32_t>(bytes.size()); ++cabe) {
        CFlujoLimitado f(cabe);
        EXPECT_FALSE(escrito.Guardar(f)) << cabe;
        EXPECT_EQ(f.GetPosition(), 0) << cabe;
    }
}
