// The light stub of a league and the season-awards record.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "competitions/argentina/ligaargentinab.h"
#include "competitions/competicionstub.h"
#include "competitions/espana/liga3a.h"
#include "competitions/pequenos/divisionespequenas.h"
#include "competitions/plantillasstub.h"
#include "competitions/premios.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "prueba_comun.h"

namespace {

std::vector<uint8_t> Grabar(CCompeticion& c, const char* nombre, const std::filesystem::path& carpeta)
{
    CNXWriteBinaryFile f;
    EXPECT_TRUE(f.Open(nombre));
    EXPECT_TRUE(c.Guardar(f));
    EXPECT_TRUE(f.Close());
    std::vector<uint8_t> bytes(std::filesystem::file_size(carpeta / nombre));
    FILE* fp = std::fopen((carpeta / nombre).c_str(), "rb");
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), fp), bytes.size());
    std::fclose(fp);
    return bytes;
}

class Stub : public PruebaConContexto {};

TEST_F(Stub, RegistroCSTUB)
{
    CCompeticionStub stub(1000);
    const uint16_t plantilla[] = {23, 15, 3, 18, 36, 21, 43, 48, 52, 9, 25, 17, 4, 7, 1, 129, 2, 5, 11, 8};
    for (uint16_t t : plantilla)
        stub.GetEquipos().Anadir(t);
    stub.GetLista3().Anadir(0x0102);
    std::vector<uint8_t> bytes = Grabar(stub, "stub.dat", m_carpeta);
    // Tag and 0x1A, the entrants (2 + 40), the third list (2 + 2), the second list (2).
    ASSERT_EQ(bytes.size(), 6u + 42 + 4 + 2);
    EXPECT_EQ(std::memcmp(bytes.data(), "CSTUB\x1A", 6), 0);
    EXPECT_EQ(bytes[6], 20);
    EXPECT_EQ(bytes[7], 0);
    EXPECT_EQ(bytes[8], 23);
    EXPECT_EQ(bytes[48], 1);
    EXPECT_EQ(bytes[50], 0x02);
    EXPECT_EQ(bytes[51], 0x01);

    CCompeticionStub leido(1000);
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size())));
    ASSERT_TRUE(leido.Cargar(f));
    EXPECT_EQ(leido.GetNumEquipos(), 20);
    EXPECT_EQ(leido.GetEquipo(19), 8);
    EXPECT_EQ(leido.GetLista3().GetNum(), 1);
    EXPECT_EQ(leido.GetLista2().GetNum(), 0);

    // Each tag byte that differs, and every short length: false, stream back where it began.
    for (int b = 0; b < 6; ++b) {
        std::vector<uint8_t> malo = bytes;
        malo[static_cast<size_t>(b)] ^= 0x20;
        CNXReadBinaryFile m;
        ASSERT_TRUE(m.OpenMemory(malo.data(), static_cast<int32_t>(malo.size())));
        EXPECT_FALSE(leido.Cargar(m)) << "tag byte " << b;
        EXPECT_EQ(m.GetPosition(), 0);
    }
    for (size_t largo = 0; largo < bytes.size(); ++largo) {
        CNXReadBinaryFile corto;
        ASSERT_TRUE(corto.OpenMemory(bytes.data(), static_cast<int32_t>(largo)));
        EXPECT_FALSE(leido.Cargar(corto)) << largo;
        EXPECT_EQ(corto.GetPosition(), 0) << largo;
    }
    CNXReadBinaryFile cerrado;
    EXPECT_FALSE(leido.Cargar(cerrado));
}

TEST_F(Stub, RespuestasDeUnaLigaSinPartidos)
{
    CCompeticionStub stub(1003);
    for (uint16_t t : {302, 303, 305})
        stub.GetEquipos().Anadir(t);
    char buffer[64];
    EXPECT_STREQ(stub.GetTextoNombre(), "Premier League");
    EXPECT_STREQ(stub.GetTextoNombreCorto(), "Premier");
    EXPECT_STREQ(stub.GetNombre(buffer, sizeof buffer), "Premier League");
    EXPECT_EQ(stub.GetNombre(buffer, 14), nullptr) << "14 characters do not fit in 14 bytes";
    EXPECT_STREQ(stub.GetNombre(buffer, 15), "Premier League");
    EXPECT_STREQ(stub.GetNombreGrupo(0, buffer, sizeof buffer), "");
    EXPECT_EQ(stub.GetNombreGrupo(1, buffer, sizeof buffer), nullptr);
    EXPECT_EQ(stub.GetDescriptor().m_nPais, 30);
    EXPECT_EQ(stub.GetNumEquipos(), 3);
    EXPECT_EQ(stub.GetEquipo(1), 303);
    EXPECT_EQ(stub.GetEquipo(3), 0);
    EXPECT_EQ(stub.GetNumEquiposGrupo(5), 3);
    EXPECT_EQ(stub.GetEquipoGrupo(4, 2), 305);
    EXPECT_FALSE(stub.EsParticipante(302));
    EXPECT_FALSE(stub.EsPaisExtranjero(99));
    EXPECT_EQ(stub.SetNumeroFichero(5), 0);
    EXPECT_EQ(stub.SetNumeroFichero(6), 0) << "nothing is stored";
    EXPECT_EQ(stub.GetCampeon(), 0);
    CPartido* p = nullptr;
    EXPECT_FALSE(stub.BuscarPartido(p, CNXDate(1, 9, 2000), 302, buffer, sizeof buffer));
    EXPECT_TRUE(stub.TerminadaEn(CNXDate(1, 1, 1990))) << "finished on every date";
    EXPECT_TRUE(stub.EstaLista());
    EXPECT_TRUE(stub.LeerActualizacion());
    EXPECT_STREQ(stub.GetImagenTrofeoMedia(0), "");
    EXPECT_STREQ(stub.GetImagenCampeon(0), "graficos\\campeon\\generico.bmp");

    // The leagues played in groups have no single entrant list to index.
    std::unique_ptr<CCompeticionStub> enGrupos(CCompeticionStub::Crear(1002));
    ASSERT_TRUE(enGrupos->EstaLista());
    EXPECT_EQ(enGrupos->GetEquipo(0), 0);
    EXPECT_EQ(enGrupos->GetEquipoGrupo(0, 0), 174);
    EXPECT_STREQ(CCompeticionStub(1015).GetTextoNombre(), "Primera Nacional B");
    EXPECT_STREQ(CCompeticionStub(1014).GetTextoNombreCorto(), "1ª A");
}

// A stub's roster, as a list.
std::vector<uint16_t> Plantilla(int32_t competicion, int grupo)
{
    const CPlantillaStub* p = PlantillaStub(competicion, grupo);
    return p ? std::vector<uint16_t>(p->m_pIds, p->m_pIds + p->m_nNum) : std::vector<uint16_t>();
}

TEST_F(Stub, LasPlantillasSonLasListasDeSalidaDeCadaLiga)
{
    // The Argentine second division: group I's pairs, then group II's, each pair in order.
    std::vector<uint16_t> argentinaB;
    for (const auto& pareja : CLigaArgentinaB::kParejasI)
        argentinaB.insert(argentinaB.end(), pareja, pareja + 2);
    for (const auto& pareja : CLigaArgentinaB::kParejasII)
        argentinaB.insert(argentinaB.end(), pareja, pareja + 2);
    ASSERT_EQ(argentinaB.size(), 34u);
    EXPECT_EQ(Plantilla(1015, 0), argentinaB);
    // The third division's groups at their own sizes, as the league fills them.
    for (int g = 0; g < CLiga3A::kNumGrupos; ++g) {
        const std::vector<uint16_t> grupo(CLiga3A::EquiposDefecto()[g], CLiga3A::EquiposDefecto()[g] + CLiga3A::kTamGrupos[g]);
        EXPECT_EQ(Plantilla(1026, g), grupo) << "group " << g;
    }
    for (const CDatosDivision& d : kDivisionesPequenas)
        EXPECT_EQ(Plantilla(d.m_nId, 0), std::vector<uint16_t>(d.m_pEquipos, d.m_pEquipos + d.m_nNumEquipos)) << d.m_nId;
    // Every division of one roster and every group of those in groups has one; no other does.
    for (int32_t id = 1000; id <= 1026; ++id)
        EXPECT_FALSE(Plantilla(id, 0).empty()) << id;
    EXPECT_EQ(Plantilla(1002, 3).size(), 20u);
    EXPECT_TRUE(Plantilla(1002, 4).empty());
    EXPECT_EQ(Plantilla(1009, 1).size(), 18u);
    EXPECT_TRUE(Plantilla(1009, 2).empty());
    EXPECT_TRUE(Plantilla(1026, CLiga3A::kNumGrupos).empty());
    EXPECT_TRUE(Plantilla(1000, 1).empty());
    EXPECT_TRUE(Plantilla(1027, 0).empty());
    // A stub of a league fills its entrants from it.
    std::unique_ptr<CCompeticionStub> primera(CCompeticionStub::Crear(1000));
    ASSERT_TRUE(primera->CargarPlantilla(1));
    EXPECT_EQ(primera->GetNumEquipos(), static_cast<int>(Plantilla(1000, 0).size()));
    EXPECT_EQ(primera->GetEquipo(0), Plantilla(1000, 0)[0]);
}

TEST_F(Stub, FechasDeLasLigasPrincipalesActivas)
{
    auto* liga1 = new CCompeticionPrueba(1000);
    liga1->m_primera = CNXDate(27, 8, 2000);
    liga1->m_ultima = CNXDate(17, 6, 2001);
    auto* italia = new CCompeticionPrueba(1007);
    italia->m_primera = CNXDate(1, 8, 2000);
    italia->m_ultima = CNXDate(30, 6, 2001);
    Lista().m_aCompeticiones.Anadir(liga1);
    Lista().m_aCompeticiones.Anadir(italia);
    Lista().m_aCompeticiones.Anadir(new CCompeticionStub(1003));
    CCompeticionStub stub(1020);
    CNXDate f;
    // Only Spain active: the dates of league 1000.
    EXPECT_EQ(stub.GetPrimeraFecha(f), CNXDate(27, 8, 2000));
    EXPECT_EQ(stub.GetUltimaFecha(f), CNXDate(17, 6, 2001));
    // All active: the earliest first and the latest last date; a league that is itself a stub
    // has no dates of its own and is passed over.
    SetOpcion(8, true);
    EXPECT_EQ(stub.GetPrimeraFecha(f), CNXDate(1, 8, 2000));
    EXPECT_EQ(stub.GetUltimaFecha(f), CNXDate(30, 6, 2001));
    // No guide league in the list: the zero date.
    Lista().BorrarTodas();
    EXPECT_EQ(stub.GetPrimeraFecha(f), CNXDate());
}

class Premios : public PruebaConContexto {};

TEST_F(Premios, RegistroIndicadoresYCambioDeTemporada)
{
    CPremios premios;
    EXPECT_EQ(premios.GetId(), 7000);
    EXPECT_STREQ(premios.GetTextoNombre(), "Premios");
    EXPECT_FALSE(premios.TerminadaEn(CNXDate(1, 7, 2001)));
    uint8_t* siete[] = {&premios.m_bGoleadoresAnio, &premios.m_bCompeticiones,  &premios.m_bJugadoresAnio,
                        &premios.m_bManagersAnio,   &premios.m_bFinalesLiga,    &premios.m_bComienzoLiga,
                        &premios.m_bEquiposEnCompeticiones};
    for (uint8_t* f : siete)
        *f = 1;
    EXPECT_TRUE(premios.TerminadaEn(CNXDate(1, 7, 2001))) << "the goalkeepers and the overall standings do not count";
    *siete[3] = 0;
    EXPECT_FALSE(premios.TerminadaEn(CNXDate(1, 7, 2001)));
    *siete[3] = 1;
    premios.m_bPorterosAnio = 1;

    // 18 bytes: the tag and 0x1A, then the ten flags in record order.
    const std::vector<uint8_t> bytes = Grabar(premios, "premios.dat", m_carpeta);
    const std::vector<uint8_t> esperado = {'P', 'R', 'E', 'M', 'I', 'O', 'S', 0x1A, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0};
    EXPECT_EQ(bytes, esperado);
    CPremios leido;
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size())));
    ASSERT_TRUE(leido.Cargar(f));
    EXPECT_TRUE(leido.TerminadaEn(CNXDate()));
    EXPECT_EQ(leido.m_bPorterosAnio, 1);
    EXPECT_EQ(leido.m_bClasificacionGlobal, 0);
    std::vector<uint8_t> mala = bytes;
    mala[0] = 'X';
    CNXReadBinaryFile m;
    ASSERT_TRUE(m.OpenMemory(mala.data(), static_cast<int32_t>(mala.size())));
    EXPECT_FALSE(leido.Cargar(m));
    EXPECT_EQ(m.GetPosition(), 0);
    // Any other tag byte, the 0x1A after the letters included, is refused as well.
    for (size_t b = 1; b < 8; ++b) {
        std::vector<uint8_t> otra = bytes;
        otra[b] ^= 0x20;
        CNXReadBinaryFile o;
        ASSERT_TRUE(o.OpenMemory(otra.data(), static_cast<int32_t>(otra.size())));
        EXPECT_FALSE(leido.Cargar(o)) << "tag byte " << b;
        EXPECT_EQ(o.GetPosition(), 0);
    }

    // The season change: the first pass leaves a marker, the second clears the ten flags.
    void* traspaso = nullptr;
    EXPECT_FALSE(premios.CambioTemporada(0, false, &traspaso)) << "no marker: nothing changes";
    EXPECT_TRUE(premios.TerminadaEn(CNXDate()));
    EXPECT_TRUE(premios.CambioTemporada(0, true, &traspaso));
    EXPECT_NE(traspaso, nullptr);
    EXPECT_TRUE(premios.CambioTemporada(0, false, &traspaso));
    EXPECT_EQ(traspaso, nullptr);
    EXPECT_FALSE(premios.TerminadaEn(CNXDate()));
    EXPECT_EQ(premios.m_bPorterosAnio, 0);

    // The dates of the Spanish first division, asked at every call.
    auto* liga1 = new CCompeticionPrueba(1000);
    liga1->m_primera = CNXDate(27, 8, 2000);
    Lista().m_aCompeticiones.Anadir(liga1);
    CNXDate fecha;
    EXPECT_EQ(premios.GetPrimeraFecha(fecha), CNXDate(27, 8, 2000));
    liga1->m_primera = CNXDate(3, 9, 2000);
    EXPECT_EQ(premios.GetPrimeraFecha(fecha), CNXDate(3, 9, 2000));
    EXPECT_EQ(premios.SetNumeroFichero(4), 0);
    EXPECT_EQ(premios.SetNumeroFichero(9), 4);
    EXPECT_EQ(premios.GetEquipo(0), 0);
    EXPECT_TRUE(premios.EsPaisExtranjero(22));
}

}  // namespace
