// The saved records of the Portuguese, Scottish, Dutch and Belgian divisions: byte-exact round
// trips, refused records (wrong tag, short, another team count) that leave the division as it
// was, and the shared update files that only the division of the record's tag takes.
#include "pequenos_comun.h"

#include <cstring>

#include "competitions/actualizacion.h"
#include "competitions/flujos_prueba.h"
#include "platform/win/crt.h"

namespace {

class RegistrosPequenos : public PruebaPequenos {};

TEST_F(RegistrosPequenos, IdaYVueltaExactaDeLasOchoDivisiones)
{
    klb_srand(11);
    struct {
        int32_t id;
        const char* etiqueta;
        const char* base;
    } casos[] = {{1018, "PORTUG1", "PORTUGBASE"}, {1019, "PORTUG2", "PORTUGBASE"}, {1020, "ESCOCI1", "ESCOCIBASE"},
                 {1021, "ESCOCI2", "ESCOCIBASE"}, {1022, "HOLAND1", "HOLANDBASE"}, {1023, "HOLAND2", "HOLANDBASE"},
                 {1024, "BELGIC1", "BELGICBASE"}, {1025, "BELGIC2", "BELGICBASE"}};
    for (auto& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        int32_t id = c.id;
        std::unique_ptr<CCompeticion> comp(CrearCompeticion(&id));
        auto* l = dynamic_cast<CLigaPais*>(comp.get());
        ASSERT_NE(l, nullptr);
        // Some state worth saving: a played match and a decider in the first entry.
        l->Partido(0, 0)->m_nGolesLocal = 3;
        l->Partido(0, 0)->m_bJugado = 1;
        const std::vector<uint8_t> bytes = RegistroEnBytes(*l, m_carpeta, "r.bin");
        ASSERT_GT(bytes.size(), 40u);
        EXPECT_EQ(std::memcmp(bytes.data(), c.etiqueta, 7), 0);
        EXPECT_EQ(bytes[7], 0x1A);
        EXPECT_EQ(std::memcmp(bytes.data() + 8, c.base, 10), 0);
        EXPECT_EQ(bytes[18], 0x1A);
        EXPECT_EQ(bytes[19], 1) << "the calendar is built";
        EXPECT_EQ(bytes[20] | bytes[21] << 8, l->GetNumEquipos());
        // The tail: four (two) absent deciders, each a zero byte and the cleared date.
        const size_t entradas = l->EsPrimera() ? 4 : 2;
        for (size_t i = 0; i < entradas; ++i)
            for (size_t k = 0; k < 5; ++k)
                EXPECT_EQ(bytes[bytes.size() - 5 * entradas + 5 * i + k], 0) << i << " " << k;
        std::unique_ptr<CCompeticion> otra(CrearCompeticion(&id));
        EXPECT_TRUE(RegistroLeido(*otra, "r.bin"));
        EXPECT_EQ(RegistroEnBytes(*otra, m_carpeta, "r2.bin"), bytes);
        // A wrong tag, a short record, another team count: false, the stream back where it was and
        // the division unchanged.
        const std::vector<std::vector<uint8_t>> malos = {
            ConByte(bytes, 7, 0),
            PrimerosBytes(bytes, bytes.size() - 3),
            ConByte(bytes, 20, static_cast<uint8_t>(bytes[20] - 2)),
        };
        const std::vector<uint8_t> antes = RegistroEnBytes(*otra, m_carpeta, "antes.bin");
        for (size_t i = 0; i < malos.size(); ++i) {
            int32_t posicion = 0;
            EXPECT_FALSE(CargarTrasPrefijo(*otra, m_carpeta, malos[i], posicion)) << i;
            EXPECT_EQ(posicion, 3) << i;
            EXPECT_EQ(RegistroEnBytes(*otra, m_carpeta, "despues.bin"), antes) << i;
        }
    }
}

TEST_F(RegistrosPequenos, DesempatesEnElRegistro)
{
    Abierta<CPortug1> l;
    JugarLiga(l, [](uint16_t, uint16_t) { return std::make_pair(0, 0); });
    l.ProcesarFecha(CNXDate(28, 5, 2001), true);
    ASSERT_NE(l.Desempate(0).m_pPartido, nullptr);
    ASSERT_NE(l.Desempate(2).m_pPartido, nullptr);
    const std::vector<uint8_t> bytes = RegistroEnBytes(l, m_carpeta, "d.bin");
    CPortug1 otra;
    ASSERT_TRUE(RegistroLeido(otra, "d.bin"));
    ASSERT_NE(otra.Desempate(0).m_pPartido, nullptr);
    EXPECT_EQ(otra.Desempate(0).m_pPartido->m_nLocal, l.Desempate(0).m_pPartido->m_nLocal);
    EXPECT_EQ(otra.Desempate(2).m_Fecha, CNXDate(3, 6, 2001));
    EXPECT_EQ(otra.Desempate(1).m_pPartido, nullptr);
    EXPECT_EQ(RegistroEnBytes(otra, m_carpeta, "d2.bin"), bytes);
    // A Portuguese record is not a Dutch one.
    CHoland1 h;
    const std::vector<uint8_t> holandes = RegistroEnBytes(h, m_carpeta, "h.bin");
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenEx("d.bin"));
    EXPECT_FALSE(h.Cargar(f));
    EXPECT_EQ(RegistroEnBytes(h, m_carpeta, "h2.bin"), holandes);
}

TEST_F(RegistrosPequenos, FicherosDeActualizacionCompartidos)
{
    klb_srand(4);
    ASSERT_TRUE(AnadirPorIds({1018, 1019, 1022, 1023}));
    Lista().Inicializar();
    auto* p1 = dynamic_cast<CLigaPais*>(Lista().Buscar(1018));
    auto* h1 = dynamic_cast<CLigaPais*>(Lista().Buscar(1022));
    auto* h2 = dynamic_cast<CLigaPais*>(Lista().Buscar(1023));
    ASSERT_TRUE(p1 && h1 && h2);
    // A Dutch first-division record in the shared file: the Portuguese division leaves it, the Dutch
    // one takes it and deletes it.
    const auto disco1 = m_carpeta / "actliga" / "FRAN1000.CPT";
    h1->Partido(0, 0)->m_nGolesLocal = 6;
    EscribirBytesEn(disco1, RegistroEnBytes(*h1, m_carpeta, "h1.bin"));
    h1->Partido(0, 0)->m_nGolesLocal = 0;
    const std::vector<uint8_t> portugues = RegistroEnBytes(*p1, m_carpeta, "p1.bin");
    EXPECT_TRUE(p1->LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco1));
    EXPECT_EQ(RegistroEnBytes(*p1, m_carpeta, "p1b.bin"), portugues);
    EXPECT_TRUE(h1->LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco1));
    EXPECT_EQ(h1->Partido(0, 0)->m_nGolesLocal, 6);
    // A damaged own record stays on disk and the division is as it was.
    const auto disco2 = m_carpeta / "actliga" / "FRAN2000.CPT";
    ComprobarActualizacionCortada(*h2, disco2, m_carpeta, 30);
    // Without a file there is nothing to read.
    std::filesystem::remove(disco2);
    EXPECT_TRUE(h2->LeerActualizacion());
}

}  // namespace
