// The UEFA cup's match index: keys and buckets by calendar day, lookups, and the saved records with
// their checks on the stage name's length.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "competitions/indiceequiposuefa.h"
#include "core/fecha.h"
#include "comun/partido_prueba.h"
#include "flujos_prueba.h"
#include "prueba_comun.h"

namespace {

CPartido Partido(uint16_t local, uint16_t visitante, uint8_t gl, uint8_t gv)
{
    CPartido p = PartidoPrueba(local, visitante, gl, gv, true);
    CEventoPartido gol;
    gol.m_nGoleador = 4321;
    gol.m_nEquipo = local;
    gol.m_nTipo = CEventoPartido::kSegundaParte;
    gol.m_nMinuto = 77;
    p.AnadirEventos(&gol, 1);
    return p;
}

std::vector<uint8_t> BytesPartido(const CPartido& p)
{
    CFlujoMemoria f;
    p.Guardar(f);
    return f.Bytes();
}

class IndiceUEFA : public PruebaConContexto {};

TEST_F(IndiceUEFA, ClavesCubetasYBusqueda)
{
    const struct {
        CNXDate fecha;
        int32_t clave;
        int cubeta;
    } casos[] = {{CNXDate(20, 9, 2000), 299, 299}, {CNXDate(24, 5, 2001), 179, 179},
                 {CNXDate(31, 12, 2000), 403, 28}, {CNXDate(1, 1, 2001), 32, 32}};
    for (const auto& c : casos) {
        EXPECT_EQ(CIndiceEquiposUEFA::Clave(c.fecha), c.clave);
        EXPECT_EQ(CIndiceEquiposUEFA::Cubeta(c.fecha), c.cubeta);
    }

    // A tie on 20 September: one entry for each team, with the same stage name and match.
    CIndiceEquiposUEFA indice;
    const CPartido ida = Partido(201, 401, 2, 1);
    indice.Anadir(CNXDate(20, 9, 2000), 201, "1ª ronda - ida", ida);
    indice.Anadir(CNXDate(20, 9, 2000), 401, "1ª ronda - ida", ida);
    indice.Anadir(CNXDate(20, 9, 2003), 401, "otra", ida);  // same day, another year: same bucket
    ASSERT_EQ(indice.GetNumEntradas(299), 3);
    EXPECT_EQ(indice.GetEntrada(299, 1)->GetClave(), 299);

    char texto[64] = "sin tocar";
    bool encontrado = false;
    const CPartido hallado = indice.Buscar(299, 401, texto, sizeof texto, encontrado);
    EXPECT_TRUE(encontrado);
    EXPECT_STREQ(texto, "1ª ronda - ida") << "the first entry of the team in the bucket";
    EXPECT_EQ(BytesPartido(hallado), BytesPartido(ida));

    std::snprintf(texto, sizeof texto, "%s", "sin tocar");
    const CPartido nada = indice.Buscar(299, 999, texto, sizeof texto, encontrado);
    EXPECT_FALSE(encontrado);
    EXPECT_STREQ(texto, "sin tocar");
    EXPECT_EQ(BytesPartido(nada), BytesPartido(CPartido()));
    indice.Buscar(375, 201, texto, sizeof texto, encontrado);
    EXPECT_FALSE(encontrado);
    // The stage name is cut to the caller's buffer.
    char corto[4];
    indice.Buscar(299, 201, corto, sizeof corto, encontrado);
    EXPECT_STREQ(corto, "1ª ");

    indice.Vaciar();
    EXPECT_EQ(indice.GetNumEntradas(299), 0);
}

// A bucket of a busy day filled entry by entry far past its first room: every entry keeps its place
// in filing order and its team, key, text and match (with its events) through every growth, the
// lookup answers each team's first entry, and an emptied bucket filled again holds only the new
// entries, without touching the other buckets; the whole index saves and loads back the same bytes.
TEST_F(IndiceUEFA, CubetaLlenaEntradaAEntrada)
{
    struct Esperada {
        uint16_t equipo;
        std::string texto;
        std::vector<uint8_t> partido;
    };
    CIndiceEquiposUEFA indice;
    const CPartido otra = Partido(9, 8, 3, 3);
    indice.Anadir(CNXDate(21, 9, 2000), 9, "otra cubeta", otra);
    std::vector<Esperada> esperadas;
    auto comprobar = [&](const char* paso) {
        SCOPED_TRACE(paso);
        ASSERT_EQ(indice.GetNumEntradas(299), static_cast<int>(esperadas.size()));
        for (size_t k = 0; k < esperadas.size(); ++k) {
            const CEntradaIndiceUEFA* e = indice.GetEntrada(299, static_cast<int>(k));
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->GetEquipo(), esperadas[k].equipo) << k;
            EXPECT_EQ(e->GetClave(), 299) << k;
            EXPECT_EQ(std::string(e->GetTexto()), esperadas[k].texto) << k;
            EXPECT_EQ(BytesPartido(e->GetPartido()), esperadas[k].partido) << k;
        }
        for (size_t k = 0; k < esperadas.size(); ++k) {
            size_t primera = 0;
            while (esperadas[primera].equipo != esperadas[k].equipo)
                ++primera;
            char texto[32] = "";
            bool encontrado = false;
            const CPartido p = indice.Buscar(299, esperadas[k].equipo, texto, sizeof texto, encontrado);
            EXPECT_TRUE(encontrado) << k;
            EXPECT_EQ(std::string(texto), esperadas[primera].texto) << k;
            EXPECT_EQ(BytesPartido(p), esperadas[primera].partido) << k;
        }
        ASSERT_EQ(indice.GetNumEntradas(300), 1);
        EXPECT_EQ(BytesPartido(indice.GetEntrada(300, 0)->GetPartido()), BytesPartido(otra));
    };
    auto llenar = [&](int desde, int hasta) {
        for (int i = desde; i < hasta; ++i) {
            const uint16_t equipo = static_cast<uint16_t>(1000 + i % 37);
            const std::string texto = "ronda " + std::to_string(i);
            const CPartido p = Partido(equipo, static_cast<uint16_t>(2000 + i), static_cast<uint8_t>(i % 5),
                                       static_cast<uint8_t>(i % 3));
            indice.Anadir(CNXDate(20, 9, 2000 + i % 4), equipo, texto.c_str(), p);
            esperadas.push_back({equipo, texto, BytesPartido(p)});
        }
    };
    for (int tramo = 0; tramo < 150; tramo += 10) {
        llenar(tramo, tramo + 10);
        comprobar(("filed up to " + std::to_string(tramo + 10)).c_str());
    }
    CFlujoMemoria f;
    ASSERT_TRUE(indice.Guardar(f));
    CIndiceEquiposUEFA copia;
    CLectorBytes l(f.Bytes());
    ASSERT_TRUE(copia.Cargar(l));
    CFlujoMemoria g;
    ASSERT_TRUE(copia.Guardar(g));
    EXPECT_EQ(g.Bytes(), f.Bytes());

    // The next season's entries in the emptied bucket (the other bucket filed again as well).
    indice.Vaciar();
    EXPECT_EQ(indice.GetNumEntradas(299), 0);
    indice.Anadir(CNXDate(21, 9, 2001), 9, "otra cubeta", otra);
    esperadas.clear();
    llenar(500, 520);
    comprobar("emptied and filed again");
}

TEST_F(IndiceUEFA, Registros)
{
    CIndiceEquiposUEFA vacio;
    CFlujoMemoria f;
    ASSERT_TRUE(vacio.Guardar(f));
    EXPECT_EQ(f.Bytes(), std::vector<uint8_t>(1500, 0));

    // The final: team, key 179, length 5, "Final", then the match record.
    const CPartido final = Partido(1, 303, 1, 0);
    CEntradaIndiceUEFA entrada(303, 179, "Final", final);
    CFlujoMemoria e;
    ASSERT_TRUE(entrada.Guardar(e));
    const std::vector<uint8_t> cabeza = {0x2F, 0x01, 179, 0, 0, 0, 5, 0, 0, 0, 'F', 'i', 'n', 'a', 'l'};
    ASSERT_GT(e.Bytes().size(), cabeza.size());
    EXPECT_EQ(std::vector<uint8_t>(e.Bytes().begin(), e.Bytes().begin() + 15), cabeza);
    EXPECT_EQ(std::vector<uint8_t>(e.Bytes().begin() + 15, e.Bytes().end()), BytesPartido(final));
    CEntradaIndiceUEFA leida;
    CLectorBytes l(e.Bytes());
    ASSERT_TRUE(leida.Cargar(l));
    EXPECT_EQ(leida.GetEquipo(), 303);
    EXPECT_EQ(leida.GetClave(), 179);
    EXPECT_STREQ(leida.GetTexto(), "Final");
    EXPECT_EQ(BytesPartido(leida.GetPartido()), BytesPartido(final));

    // The whole index, round trip.
    CIndiceEquiposUEFA indice;
    indice.Anadir(CNXDate(24, 5, 2001), 303, "Final", final);
    indice.Anadir(CNXDate(24, 5, 2001), 1, "Final", final);
    indice.Anadir(CNXDate(31, 12, 2000), 7, "", CPartido());
    CFlujoMemoria g;
    ASSERT_TRUE(indice.Guardar(g));
    EXPECT_EQ(g.Bytes().size(), 1500 + 2 * e.Bytes().size() + 10 + BytesPartido(CPartido()).size());
    CIndiceEquiposUEFA copia;
    copia.Anadir(CNXDate(1, 1, 2001), 5, "se va", final);
    CLectorBytes lg(g.Bytes());
    ASSERT_TRUE(copia.Cargar(lg));
    EXPECT_EQ(copia.GetNumEntradas(32), 0) << "every bucket read is replaced";
    EXPECT_EQ(copia.GetNumEntradas(179), 2);
    EXPECT_EQ(copia.GetEntrada(28, 0)->GetEquipo(), 7);
    CFlujoMemoria g2;
    ASSERT_TRUE(copia.Guardar(g2));
    EXPECT_EQ(g2.Bytes(), g.Bytes());

    // A count write that comes up short: false at once.
    CFlujoLimitado limitado(3);
    EXPECT_FALSE(indice.Guardar(limitado));
}

TEST_F(IndiceUEFA, LongitudesYCuentasMalas)
{
    CEntradaIndiceUEFA entrada(303, 179, "Final", CPartido());
    CFlujoMemoria e;
    ASSERT_TRUE(entrada.Guardar(e));
    // The text length is read into a 256-byte text: 256 or more, a negative one, or more than the
    // stream holds is refused.
    for (int32_t largo : {256, 300, 0x7FFFFFFF, -1, 5000}) {
        std::vector<uint8_t> mala = e.Bytes();
        std::memcpy(&mala[6], &largo, 4);
        CEntradaIndiceUEFA leida;
        CLectorBytes l(mala);
        EXPECT_FALSE(leida.Cargar(l)) << largo;
    }
    // 255 characters fit.
    const std::string largo255(255, 'x');
    CEntradaIndiceUEFA grande(1, 32, (largo255 + "yyy").c_str(), CPartido());
    EXPECT_EQ(std::strlen(grande.GetTexto()), 255u);
    CFlujoMemoria g;
    ASSERT_TRUE(grande.Guardar(g));
    CEntradaIndiceUEFA leida;
    CLectorBytes lg(g.Bytes());
    ASSERT_TRUE(leida.Cargar(lg));
    EXPECT_EQ(std::string(leida.GetTexto()), largo255);
    // Any cut of the entry fails.
    for (size_t cut = 0; cut < e.Bytes().size(); cut += 3) {
        CLectorBytes c(e.Bytes(), cut);
        EXPECT_FALSE(leida.Cargar(c)) << cut;
    }

    // An index whose bucket count cannot be held by the rest of the stream, or whose entry is
    // damaged, fails.
    CIndiceEquiposUEFA indice;
    indice.Anadir(CNXDate(1, 1, 2001), 5, "Final", CPartido());
    CFlujoMemoria f;
    ASSERT_TRUE(indice.Guardar(f));
    std::vector<uint8_t> cuenta = f.Bytes();
    cuenta[32 * 4] = 0xFF;
    cuenta[32 * 4 + 3] = 0x0F;
    CIndiceEquiposUEFA otro;
    CLectorBytes lc(cuenta);
    EXPECT_FALSE(otro.Cargar(lc));
    std::vector<uint8_t> texto = f.Bytes();
    texto[32 * 4 + 4 + 6] = 0xF0;  // the entry's text length
    CLectorBytes lt(texto);
    EXPECT_FALSE(otro.Cargar(lt));
    CLectorBytes corto(f.Bytes(), 100);
    EXPECT_FALSE(otro.Cargar(corto));
}

}  // namespace
