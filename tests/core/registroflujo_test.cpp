// A record's field list run in both directions: what the writing step puts out is the record's
// fields in order, little-endian, and the reading step takes the same bytes back into a record;
// a flag goes as one byte; a short field throws its code, and inside IntentarRegistro the stream
// goes back to the record's start.
#include "core/registroflujo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/flujomemoria.h"
#include "db_comun.h"
#include "platform/lienzo/lectorbinario.h"

namespace {

struct SFicha {
    uint16_t m_nId = 0;
    uint8_t m_bActiva = 0;
    int32_t m_nSaldo = 0;
    float m_fFactor = 0.0f;
    uint8_t m_anSemanas[3] = {};
};

// The field code 7 marks the balance: a short balance throws 7, every other field the stream's own.
template <class Paso, class Ficha>
void CamposFicha(Paso paso, Ficha& f)
{
    paso.Campo(f.m_nId);
    paso.Bandera(f.m_bActiva);
    paso.Campo(f.m_nSaldo, 7);
    paso.Campo(f.m_fFactor);
    paso.Campo(f.m_anSemanas);
}

std::vector<uint8_t> Escrita(const SFicha& f)
{
    CFlujoMemoria m;
    CEscrituraCampos paso(m);
    CamposFicha(paso, f);
    return m.Bytes();
}

TEST(CamposRegistro, LaListaEscribeSusCamposEnOrdenYLosLeeDeVuelta)
{
    SFicha ficha;
    ficha.m_nId = 0x1234;
    ficha.m_bActiva = 5;  // any value but 0 is set, written as 1
    ficha.m_nSaldo = -2;
    ficha.m_fFactor = 1.5f;  // 0x3FC00000
    ficha.m_anSemanas[0] = 9;
    ficha.m_anSemanas[2] = 200;
    const std::vector<uint8_t> bytes = Escrita(ficha);
    const std::vector<uint8_t> esperado = {0x34, 0x12, 1, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0xC0, 0x3F, 9, 0, 200};
    EXPECT_EQ(bytes, esperado);

    CNXReadBinaryFile lector;
    bd::Abrir(lector, bytes);
    SFicha leida;
    CLecturaCampos paso(lector);
    CamposFicha(paso, leida);
    EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(leida.m_nId, 0x1234);
    EXPECT_EQ(leida.m_bActiva, 1);
    EXPECT_EQ(leida.m_nSaldo, -2);
    EXPECT_EQ(leida.m_fFactor, 1.5f);
    EXPECT_EQ(leida.m_anSemanas[0], 9);
    EXPECT_EQ(leida.m_anSemanas[1], 0);
    EXPECT_EQ(leida.m_anSemanas[2], 200);
    EXPECT_EQ(Escrita(leida), bytes) << "written again, the same bytes";
}

TEST(CamposRegistro, UnCampoCortoLanzaSuCodigoYElRegistroVuelveAlPrincipio)
{
    SFicha ficha;
    ficha.m_nId = 77;
    const std::vector<uint8_t> entera = Escrita(ficha);
    struct Caso {
        size_t bytes;
        int codigo;  // what the read throws
    };
    // The id takes bytes 0-1, the flag 2, the balance 3-6, the factor 7-10, the weeks 11-13.
    const Caso casos[] = {{0, CNXStream::kErrorCorto}, {1, CNXStream::kErrorCorto}, {2, CNXStream::kErrorCorto},
                          {3, 7},  {6, 7}, {7, CNXStream::kErrorCorto}, {13, CNXStream::kErrorCorto}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bytes);
        const std::vector<uint8_t> corta(entera.begin(), entera.begin() + static_cast<std::ptrdiff_t>(c.bytes));
        CNXReadBinaryFile lector;
        bd::Abrir(lector, corta);
        SFicha leida;
        CLecturaCampos paso(lector);
        int lanzado = 0;
        try {
            CamposFicha(paso, leida);
        } catch (int codigo) {
            lanzado = codigo;
        }
        EXPECT_EQ(lanzado, c.codigo);

        CNXReadBinaryFile otro;
        bd::Abrir(otro, corta);
        CLecturaCampos pasoOtro(otro);
        EXPECT_FALSE(IntentarRegistro(otro, [&] { CamposFicha(pasoOtro, leida); }));
        EXPECT_EQ(otro.GetPosition(), 0);
    }
}

TEST(CamposRegistro, UnaBanderaLeeSuByteComoLaLeeSuRegistro)
{
    // Bandera takes any byte but 0 as set, BanderaUno only the byte 1; both write 1 and 0.
    struct Caso {
        uint8_t byte;
        bool bandera, banderaUno;
    };
    const Caso casos[] = {{0, false, false}, {1, true, true}, {2, true, false}, {0xFF, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(int{c.byte});
        const std::vector<uint8_t> bytes = {c.byte, c.byte};
        CNXReadBinaryFile lector;
        bd::Abrir(lector, bytes);
        CLecturaCampos paso(lector);
        bool bandera = !c.bandera, banderaUno = !c.banderaUno;
        paso.Bandera(bandera);
        paso.BanderaUno(banderaUno);
        EXPECT_EQ(bandera, c.bandera);
        EXPECT_EQ(banderaUno, c.banderaUno);
        EXPECT_EQ(lector.GetPosition(), 2);

        CFlujoMemoria m;
        CEscrituraCampos escritura(m);
        escritura.Bandera(bandera);
        escritura.BanderaUno(banderaUno);
        const std::vector<uint8_t> escritos = {uint8_t{c.bandera}, uint8_t{c.banderaUno}};
        EXPECT_EQ(m.Bytes(), escritos);
    }
}

}  // namespace
