// Stream forms of a human manager and his records: round trips with history,
// offers, records and coach record, the short form of the online basic list,
// and short or corrupt input failing cleanly with nothing half-read.
#include <cstring>
#include <string>

#include "core/entrenador.h"
#include "core/listaentrenadores.h"
#include "core/listamanagers.h"
#include "managers_comun.h"

namespace {

using C = CContextoJuego;

// Adds one builder to the shared fixture. Its values differ from those of a new manager, for
// example confidences 61, 42 and 13 against 50, so a field the reader skipped would not pass for
// one it read.
class CPruebaFlujoManager : public CPruebaManagers {
protected:
    // A manager with every part filled: two seasons of history (one with
    // three competition entries), both records blocks with references, three
    // job offers, and his coach record in the coach table.
    CManager& ManagerCompleto()
    {
        CManager& m = NuevoManager("Ana Pérez", 0);
        m.m_aBytes[0] = 3;
        m.m_aBytes[1] = 4;
        m.m_nPrestigio = 7;
        m.m_nConfianzaDirectiva = 61;
        m.m_nConfianzaPublico = 42;
        m.m_nConfianzaTercera = 13;
        m.m_bFlag = 1;
        m.m_fCompras = 1.5e8f;
        m.m_fVentas = 2.5e7f;
        m.m_nPostura = 0x82;
        for (int s = 0; s < 2; ++s) {
            auto* t = new CTemporadaManager;
            t->m_nAno = static_cast<uint16_t>(2000 + s);
            t->m_nEquipo = static_cast<uint16_t>(kIds[s]);
            t->m_nCompeticion = 1001;
            t->m_nConfianzaDirectiva = 70;
            t->m_nConfianzaPublico = 20;
            t->m_nConfianzaTercera = 50;
            t->m_nNivel = 3;
            t->m_nPosicionLiga = 5;
            t->m_aBytes[0] = 9;
            t->m_fCompras = 1.0e6f;
            t->m_fVentas = 2.0e6f;
            t->m_bObjetivo = static_cast<uint8_t>(s);
            // Season 0 keeps an empty competition list, so one stream holds both a zero count and
            // a count of three.
            if (s == 1)
                for (uint16_t id : {1001, 3000, 5000}) {
                    // PosicionCompeticion gives the place that keeps the ids ascending and
                    // InsertarCompeticion opens a blank entry there. The id has to be stored
                    // before the next pass, because the next position is worked out from the ids
                    // already present.
                    CCompeticionTemporada* c = t->InsertarCompeticion(t->PosicionCompeticion(id));
                    c->m_nCompeticion = id;
                    c->m_nParticipacion = id == 3000 ? 2 : 1;
                    c->m_nJugados = 38;
                    c->m_nGanados = 20;
                    c->m_nEmpatados = 9;
                    c->m_nNivelObjetivo = 4;
                    c->m_nGolesFavor = 300;
                    c->m_nGolesContra = 41;
                }
            m.m_aTemporadas.Anadir(t);
        }
        CEstadisticasManager& r = *m.GetRecordsTemporada();
        r.m_nPartidosCasa = 12;
        r.m_AsistenciaMaxima.m_Valor = 41000;
        // A mark holds pointers to two teams. An address means nothing in a stream, so the reader
        // has to find the teams in the table again; the round trip expects the same Equipo
        // addresses back.
        r.m_AsistenciaMaxima.m_Marca = {&Equipo(0), &Equipo(2), 2001};
        r.m_VictoriaLocal.m_Valor = {5, 1};
        r.m_VictoriaLocal.m_Marca = {&Equipo(0), nullptr, 2001};
        r.m_Saldo.m_Valor = -12.5f;
        std::strcpy(r.m_aOnce[10].m_szNombre, "J. Ruiz");
        r.m_aOnce[10].m_nValoracion = 77;
        m.GetRecordsTotales()->m_VentaMasCara = {9.0e8f, {&Equipo(0), &Equipo(1), 2000}};
        // The three offers come from clubs 1, 2 and 1 with states 0, 2 and 4, so one club may have
        // two offers open at once. An ASSERT would not compile here, as the function returns a
        // value.
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(m.AnadirOfertaTrabajo(kIds[1 + i % 2]));
            m.m_aOfertas[i]->m_nEstado = static_cast<uint32_t>(i * 2);
        }
        auto* e = new CEntrenador;
        e->SetNombre("Ana Pérez");
        e->m_fValoracion = 55.0f;
        e->m_nEquipo = static_cast<int16_t>(kIds[0]);
        e->m_nPartidos = 21;
        // The coach table and the manager point at the same record. The club's own m_pEntrenador
        // is not set here, so a test that needs that link has to make it.
        C::m_pListaEntrenadores->AnadirCreado(e);
        m.m_pEntrenador = e;
        return m;
    }
};

// Writing the read manager again and comparing bytes covers fields that are not named below, but
// it cannot see a value that both directions leave out; the single checks are there for that.
TEST_F(CPruebaFlujoManager, IdaYVueltaDeUnManagerCompleto)
{
    const CManager& original = ManagerCompleto();
    const std::vector<uint8_t> bytes = BytesDe(original);
    const int creados = C::m_pListaEntrenadores->m_aCreados.GetNum();

    CManager leido;
    CLectorPrueba f(bytes);
    ASSERT_TRUE(leido.Leer(f));
    // The reader must stop right at the end of the record, or whatever follows it in a longer
    // stream would be read from the wrong place.
    EXPECT_EQ(f.GetPosition(), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(BytesDe(leido), bytes);

    EXPECT_STREQ(leido.m_szNombre, "Ana Pérez");
    EXPECT_EQ(leido.m_nEquipo, kIds[0]);
    EXPECT_EQ(leido.m_nConfianzaTercera, 13);
    EXPECT_EQ(leido.m_nPostura, 0x82);
    ASSERT_EQ(leido.GetNumTemporadas(), 2);
    CTemporadaManager t;
    ASSERT_TRUE(leido.GetTemporada(1, t));
    EXPECT_EQ(t.m_bObjetivo, 1);
    ASSERT_NE(t.BuscarCompeticion(3000), nullptr);
    EXPECT_EQ(t.BuscarCompeticion(3000)->m_nParticipacion, 2);
    EXPECT_EQ(t.GetPartidosJugados(5000), 38);
    // 4000 falls between the stored 3000 and 5000, whose objective level is 4. A lookup that
    // settled for the nearest entry would return 4 and not 0.
    EXPECT_EQ(t.GetNivelObjetivo(4000), 0);
    ASSERT_EQ(leido.GetNumOfertas(), 3);
    EXPECT_EQ(leido.GetOferta(2)->m_pEquipo, &Equipo(1));
    EXPECT_EQ(leido.GetOferta(2)->m_nEstado, 4u);
    EXPECT_EQ(leido.GetRecordsTemporada()->m_AsistenciaMaxima.m_Marca.m_pOtro, &Equipo(2));
    EXPECT_EQ(leido.GetRecordsTemporada()->m_VictoriaLocal.m_Marca.m_pOtro, nullptr);
    EXPECT_EQ(leido.GetRecordsTotales()->m_VentaMasCara.m_Marca.m_pOtro, &Equipo(1));
    EXPECT_STREQ(leido.GetRecordsTemporada()->m_aOnce[10].m_szNombre, "J. Ruiz");

    // The manager read had no coach record: a new one joins the coach table
    // with the values read, and becomes his club's coach.
    ASSERT_NE(leido.m_pEntrenador, nullptr);
    EXPECT_NE(leido.m_pEntrenador, original.m_pEntrenador);
    EXPECT_EQ(C::m_pListaEntrenadores->m_aCreados.GetNum(), creados + 1);
    EXPECT_STREQ(leido.m_pEntrenador->GetNombre(), "Ana Pérez");
    EXPECT_EQ(leido.m_pEntrenador->m_nPartidos, 21u);
    EXPECT_EQ(Equipo(0).m_pEntrenador, leido.m_pEntrenador);

    // Read again over the same entry: the coach record is reused.
    CEntrenador* mismo = leido.m_pEntrenador;
    CLectorPrueba otra(bytes);
    ASSERT_TRUE(leido.Leer(otra));
    EXPECT_EQ(leido.m_pEntrenador, mismo);
    EXPECT_EQ(C::m_pListaEntrenadores->m_aCreados.GetNum(), creados + 1);
}

TEST_F(CPruebaFlujoManager, UnManagerSinEntrenadorBorraElQueTenia)
{
    CManager& m = ManagerCompleto();
    CEntrenador* suyo = m.m_pEntrenador;
    // Ties the club to the coach, so that the null check at the end proves that the read cleared
    // it.
    Equipo(0).m_pEntrenador = suyo;
    CManager sin;
    sin.m_nEquipo = kIds[0];
    const std::vector<uint8_t> bytes = BytesDe(sin);
    const int creados = C::m_pListaEntrenadores->m_aCreados.GetNum();
    CLectorPrueba f(bytes);
    ASSERT_TRUE(m.Leer(f));
    EXPECT_EQ(m.m_pEntrenador, nullptr);
    EXPECT_EQ(C::m_pListaEntrenadores->m_aCreados.GetNum(), creados - 1);
    EXPECT_EQ(Equipo(0).m_pEntrenador, nullptr);
    EXPECT_EQ(m.GetNumTemporadas(), 0);
}

TEST_F(CPruebaFlujoManager, LaListaBasicaDejaFueraHistorialRecordsYTotales)
{
    const CManager& original = ManagerCompleto();
    const std::vector<uint8_t> completo = BytesDe(original);
    const std::vector<uint8_t> basico = BytesDe(original, true);
    EXPECT_LT(basico.size(), completo.size());

    // The online game streams its basic list of players in the short form.
    static const int clase = 0;
    // The classifier decides from the class pointer whether the list being streamed is the basic
    // one. The variable is static, so the lambda can name it without a capture.
    CManager::InstalarClasificadorListaBasica([](const void* c) { return c == &clase; });
    C::m_bPartidaOnline = 1;
    C::m_pClaseOnlineActual = &clase;
    EXPECT_EQ(BytesDe(original), basico);
    // The online flag is still 1 here, so the flag alone does not choose the short form; the
    // classifier has to accept the current class too.
    C::m_pClaseOnlineActual = nullptr;
    EXPECT_EQ(BytesDe(original), completo);
    // The flag and the classifier are global and would carry over into later tests. The checks
    // above are EXPECT, so this reset runs even when one of them fails.
    C::m_bPartidaOnline = 0;
    CManager::InstalarClasificadorListaBasica(nullptr);

    // Reading the short form keeps the entry's own history, records and totals.
    CManager destino;
    auto* t = new CTemporadaManager;
    t->m_nAno = 1999;
    destino.m_aTemporadas.Anadir(t);
    destino.GetRecordsTemporada()->m_nPartidosCasa = 3;
    destino.m_fCompras = 8.0f;
    CLectorPrueba f(basico);
    // The second argument names the form and has to match the one used for writing. Offers travel
    // in the short form, hence the three found below; the 1999 season, the 3 home matches and the
    // total of 8 are the entry's own.
    ASSERT_TRUE(destino.Leer(f, true));
    EXPECT_EQ(f.GetPosition(), static_cast<int32_t>(basico.size()));
    EXPECT_STREQ(destino.m_szNombre, "Ana Pérez");
    EXPECT_EQ(destino.GetNumOfertas(), 3);
    ASSERT_EQ(destino.GetNumTemporadas(), 1);
    EXPECT_EQ(destino.m_aTemporadas[0]->m_nAno, 1999);
    EXPECT_EQ(destino.GetRecordsTemporada()->m_nPartidosCasa, 3u);
    EXPECT_EQ(destino.m_fCompras, 8.0f);
}

// Every cut of the stream fails, leaves the position and the entry as they
// were, and creates no coach record.
TEST_F(CPruebaFlujoManager, UnFlujoCortoNoLeeNada)
{
    const std::vector<uint8_t> bytes = BytesDe(ManagerCompleto());
    CManager destino;
    std::strcpy(destino.m_szNombre, "Previo");
    ASSERT_TRUE(destino.AnadirOfertaTrabajo(kIds[2]));
    const std::vector<uint8_t> antes = BytesDe(destino);
    const int creados = C::m_pListaEntrenadores->m_aCreados.GetNum();
    // Runs from an empty stream to one byte short of the whole. The longest cuts fail after nearly
    // all has been read, so the values may be taken over and the coach created only once the last
    // byte is in.
    for (std::size_t largo = 0; largo < bytes.size(); ++largo) {
        // The vector is a temporary that ends with this statement, so the reader has to keep its
        // own copy of the bytes.
        CLectorPrueba f(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(largo)));
        ASSERT_FALSE(destino.Leer(f)) << "cut at " << largo;
        EXPECT_EQ(f.GetPosition(), 0) << "cut at " << largo;
        ASSERT_EQ(BytesDe(destino), antes) << "cut at " << largo;
        ASSERT_EQ(C::m_pListaEntrenadores->m_aCreados.GetNum(), creados);
    }
}

// Damaged fields of an otherwise sound record: the read fails cleanly.
TEST_F(CPruebaFlujoManager, DatosCorruptosFallanSinTocarNada)
{
    // A manager "Ana" with one season (no competitions), no coach record and
    // two offers. Offsets: name length u16 at 0, "Ana\0" at 2, bytes at 6,
    // the five 4-byte values from 8, flag at 28, season count u16 at 29, the
    // season from 31 with its competition count u32 at 48.
    CManager m;
    std::strcpy(m.m_szNombre, "Ana");
    m.m_aTemporadas.Anadir(new CTemporadaManager);
    ASSERT_TRUE(m.AnadirOfertaTrabajo(kIds[1]));
    ASSERT_TRUE(m.AnadirOfertaTrabajo(kIds[2]));
    const std::vector<uint8_t> sano = BytesDe(m);
    const std::size_t n = sano.size();
    // From the end: stance (1), coach present (1), two offers of 10 bytes,
    // the offer count (2).
    const std::size_t cuentaOfertas = n - 2 - 20 - 2;
    const std::size_t equipoOferta = cuentaOfertas + 2;

    struct Caso {
        const char* nombre;
        std::size_t posicion;
        std::vector<uint8_t> valor;
    };
    // Multi-byte values are low byte first: 0x5C, 0x11 is 4444, a team the table does not hold,
    // and 0x40, 0 announces 64 seasons where one follows. Offset 5 is the terminator, after the
    // name's three letters at 2 to 4. A count has to be checked against the bytes left before it
    // is used as a size.
    const Caso casos[] = {
        {"name length 0", 0, {0, 0}},
        {"name longer than 14 characters", 0, {16, 0}},
        {"name without its terminator", 5, {'x'}},
        {"competition count past the end", 48, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"season count past the end", 29, {0x40, 0}},
        {"nine job offers", cuentaOfertas, {9, 0}},
        {"offer of a team that does not exist", equipoOferta, {0x5C, 0x11, 0, 0}},
        {"coach presence neither 0 nor 1", n - 2, {2}},
        {"coach announced but missing", n - 2, {1}},
    };
    CManager destino;
    std::strcpy(destino.m_szNombre, "Previo");
    const std::vector<uint8_t> antes = BytesDe(destino);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<uint8_t> bytes = sano;
        // Guards the copy below from writing past the end if the record layout changes.
        ASSERT_LE(c.posicion + c.valor.size(), bytes.size());
        std::copy(c.valor.begin(), c.valor.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.posicion));
        CLectorPrueba f(bytes);
        EXPECT_FALSE(destino.Leer(f));
        EXPECT_EQ(f.GetPosition(), 0);
        EXPECT_EQ(BytesDe(destino), antes);
    }
    // The sound record itself reads.
    CLectorPrueba f(sano);
    // Without this check a reader that refused everything would pass. It also shows that the
    // target still reads after nine refusals.
    EXPECT_TRUE(destino.Leer(f));
    EXPECT_STREQ(destino.m_szNombre, "Ana");
}

TEST_F(CPruebaManagers, RecordsIdaYVueltaYCortes)
{
    CEstadisticasManager r;
    r.m_nAsistenciaTotal = 123456;
    r.m_AsistenciaMinima = {9000, {&Equipo(1), &Equipo(2), 2003}};
    r.m_DerrotaVisitante = {{4, 0}, {&Equipo(1), nullptr, 2002}};
    r.m_Ingresos.m_Valor = 3.25e9f;
    r.m_Valor3 = {17, {&Equipo(0), nullptr, 2000}};
    // Each slot gets its own data: slot 7 is "Jugador 7" with rating 67 and m_nDemarcacion 3 (7 %
    // 4), so slots read in the wrong order would show.
    for (int j = 0; j < CEstadisticasManager::kNumOnce; ++j) {
        std::snprintf(r.m_aOnce[j].m_szNombre, sizeof r.m_aOnce[j].m_szNombre, "Jugador %d", j);
        r.m_aOnce[j].m_nValoracion = static_cast<uint32_t>(60 + j);
        r.m_aOnce[j].m_nDemarcacion = static_cast<uint32_t>(j % 4);
        r.m_aOnce[j].m_nNacionalidad = 22;
    }
    r.m_FichajeMasCaro = {1.0e9f, {&Equipo(2), &Equipo(0), 2001}};
    const std::vector<uint8_t> bytes = BytesDe(r);

    CEstadisticasManager leido;
    CLectorPrueba f(bytes);
    ASSERT_TRUE(leido.Leer(f));
    EXPECT_EQ(f.GetPosition(), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(BytesDe(leido), bytes);
    EXPECT_EQ(leido.m_AsistenciaMinima.m_Marca.m_pOtro, &Equipo(2));
    EXPECT_EQ(leido.m_DerrotaVisitante.m_Valor.m_nLocal, 4);
    EXPECT_EQ(leido.m_FichajeMasCaro.m_Marca.m_pEquipo, &Equipo(2));
    EXPECT_STREQ(leido.m_aOnce[7].m_szNombre, "Jugador 7");

    const std::vector<uint8_t> vacio = BytesDe(CEstadisticasManager());
    for (std::size_t largo = 0; largo < bytes.size(); largo += 7) {
        CEstadisticasManager destino;
        CLectorPrueba corto(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(largo)));
        ASSERT_FALSE(destino.Leer(corto)) << "cut at " << largo;
        EXPECT_EQ(corto.GetPosition(), 0);
        ASSERT_EQ(BytesDe(destino), vacio) << "cut at " << largo;
    }
}

TEST_F(CPruebaManagers, TemporadaOrdenaSusCompeticionesAlLeer)
{
    CTemporadaManager t;
    t.m_nAno = 2004;
    for (uint16_t id : {5000, 1001, 3000}) {
        // Add puts the entry at the end, unlike the insertion by position, so the list really is
        // unsorted before the round trip.
        t.m_aCompeticiones.Add()->m_nCompeticion = id;  // out of order on purpose
        t.m_aCompeticiones[t.m_aCompeticiones.GetNum() - 1].m_nJugados = static_cast<uint8_t>(id / 1000);
    }
    const std::vector<uint8_t> bytes = BytesDe(t);
    CTemporadaManager leida;
    CLectorPrueba f(bytes);
    ASSERT_TRUE(leida.Leer(f));
    ASSERT_EQ(leida.m_aCompeticiones.GetNum(), 3);
    EXPECT_EQ(leida.m_aCompeticiones[0].m_nCompeticion, 1001);
    EXPECT_EQ(leida.m_aCompeticiones[2].m_nCompeticion, 5000);
    EXPECT_EQ(leida.GetPartidosJugados(3000), 3);
    EXPECT_EQ(leida.GetPartidosJugados(4000), 0);

    CLectorPrueba nada(std::vector<uint8_t>{});
    EXPECT_FALSE(leida.Leer(nada)) << "the year cannot be read";
    EXPECT_EQ(leida.m_nAno, 2004);
}

TEST(TemporadaManager, InsertarYTamano)
{
    CTemporadaManager t;
    t.InsertarCompeticion(5)->m_nCompeticion = 20;  // clamped to the end
    t.InsertarCompeticion(0)->m_nCompeticion = 10;
    // The list is now 10, 20, as the second insertion went in front. This one opens a zeroed entry
    // between them, and the pointer is used before a further insertion could move the entries.
    CCompeticionTemporada* medio = t.InsertarCompeticion(1);
    EXPECT_EQ(medio->m_nCompeticion, 0);
    medio->m_nCompeticion = 15;
    ASSERT_EQ(t.m_aCompeticiones.GetNum(), 3);
    EXPECT_EQ(t.BuscarCompeticion(15), &t.m_aCompeticiones[1]);
    EXPECT_EQ(t.BuscarCompeticion(20), &t.m_aCompeticiones[2]);
    // 12 is not present: the result is where it would go, between 10 at 0 and 15 at 1.
    EXPECT_EQ(t.PosicionCompeticion(12), 1);
    t.SetNumCompeticiones(5);
    EXPECT_EQ(t.m_aCompeticiones[4].m_nCompeticion, 0);
    t.SetNumCompeticiones(1);
    EXPECT_EQ(t.BuscarCompeticion(15), nullptr);
    t.VaciarCompeticiones();
    EXPECT_EQ(t.m_aCompeticiones.GetNum(), 0);
    t.m_nAno = 9;
    t.Limpiar();
    EXPECT_EQ(t.m_nAno, 0);
}

}  // namespace
