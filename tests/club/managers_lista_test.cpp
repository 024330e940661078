// Human managers and their list: a new entry, confidences, prestige, the
// daily compaction with its renumbering, removal and dismissal.
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "core/entrenador.h"
#include "core/entrenamiento.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "managers_comun.h"

namespace {

using C = CContextoJuego;

TEST_F(CPruebaManagers, UnManagerNuevoTieneLosValoresDeCreacion)
{
    CManager m;
    EXPECT_STREQ(m.m_szNombre, "");
    EXPECT_EQ(m.m_nEquipo, CManager::kSinEquipo);
    EXPECT_FALSE(m.TieneEquipo());
    EXPECT_EQ(m.m_nPrestigio, 0u);
    EXPECT_EQ(m.m_nConfianzaDirectiva, 50);
    EXPECT_EQ(m.m_nConfianzaPublico, 50);
    EXPECT_EQ(m.m_nConfianzaTercera, 50);
    EXPECT_EQ(m.m_nRegion, 0u);
    EXPECT_EQ(m.m_nPaisMapa, 22u);
    EXPECT_EQ(m.m_nPostura, 1);
    EXPECT_EQ(m.GetDificultad(), 1);
    EXPECT_EQ(m.GetNumTemporadas(), 0);
    EXPECT_EQ(m.GetNumOfertas(), 0);
    EXPECT_EQ(m.m_pEntrenador, nullptr);
    // A lowest value starts high and a highest one at 0 or -FLT_MAX, so a first real figure, say a
    // crowd of 9000, lies below the one start (100000000) and above the other (0).
    for (const CEstadisticasManager* r : {m.GetRecordsTemporada(), m.GetRecordsTotales()}) {
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_AsistenciaMinima.m_Valor, 100000000u);
        EXPECT_EQ(r->m_Valor2.m_Valor, 200u);
        EXPECT_EQ(r->m_Saldo.m_Valor, -FLT_MAX);
        EXPECT_EQ(r->m_AsistenciaMaxima.m_Valor, 0u);
        EXPECT_EQ(r->m_Saldo.m_Marca.m_pEquipo, nullptr);
        EXPECT_EQ(r->m_aOnce[0].m_szNombre[0], '\0');
    }
    // The two blocks are separate records.
    EXPECT_NE(m.GetRecordsTemporada(), m.GetRecordsTotales());

    // Iniciar brings a used entry back to the same values.
    m.m_nEquipo = 100;
    m.m_nConfianzaDirectiva = 3;
    m.GetRecordsTemporada()->m_nPartidosCasa = 9;
    ASSERT_TRUE(m.AnadirOfertaTrabajo(200));
    m.Iniciar();
    EXPECT_EQ(m.m_nEquipo, CManager::kSinEquipo);
    EXPECT_EQ(m.m_nConfianzaDirectiva, 50);
    EXPECT_EQ(m.GetRecordsTemporada()->m_nPartidosCasa, 0u);
    EXPECT_EQ(m.GetNumOfertas(), 0);
}

TEST_F(CPruebaManagers, LasConfianzasSeQuedanEnSusLimites)
{
    struct Caso {
        int32_t inicio, delta, esperado;
    };
    // 95 + 10 is 105 and stops at 100; 5 - 10 is -5 and stops at 0. 50 + INT32_MAX does not fit in
    // 32 bits, so the adjustment cannot add first in int32_t and clamp afterwards.
    const Caso casos[] = {
        {50, 10, 60}, {95, 10, 100}, {100, 1, 100}, {5, -10, 0}, {0, -1, 0},
        {50, -50, 0}, {50, INT32_MAX, 100}, {50, INT32_MIN, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.inicio) + " + " + std::to_string(c.delta));
        CManager m;
        m.m_nConfianzaDirectiva = c.inicio;
        m.m_nConfianzaPublico = c.inicio;
        m.AjustarConfianzaDirectiva(c.delta);
        m.AjustarConfianzaPublico(c.delta);
        EXPECT_EQ(m.m_nConfianzaDirectiva, c.esperado);
        EXPECT_EQ(m.m_nConfianzaPublico, c.esperado);
    }
}

TEST(PrestigioManager, PorNivel)
{
    // The tested levels up to 12 give 12 minus the level, so 3 gives 9. Above 12 the unsigned
    // subtraction would wrap round, and the expected result is 12 again.
    const std::pair<uint32_t, uint32_t> casos[] = {{0, 12}, {3, 9}, {12, 0}, {13, 12}, {200, 12}};
    for (const auto& [nivel, prestigio] : casos)
        EXPECT_EQ(PrestigioPorNivel(nivel), prestigio) << "level " << nivel;
}

TEST_F(CPruebaManagers, UnaCopiaEsIndependiente)
{
    CManager& original = NuevoManager("Ana", 0);
    ASSERT_TRUE(original.AnadirOfertaTrabajo(200));
    original.AnotarTemporada();
    ASSERT_EQ(original.GetNumTemporadas(), 1);
    original.GetRecordsTemporada()->m_nPartidosCasa = 4;

    CManager copia(original);
    // Offers and seasons are held by pointer. A copy that took over the pointers would write this
    // 3 into the original's offer as well.
    copia.m_aOfertas[0]->m_nEstado = 3;
    copia.m_aTemporadas[0]->m_nAno = 1999;
    copia.GetRecordsTemporada()->m_nPartidosCasa = 7;
    EXPECT_EQ(original.m_aOfertas[0]->m_nEstado, 0u);
    EXPECT_EQ(original.m_aTemporadas[0]->m_nAno, 2000);
    EXPECT_EQ(original.GetRecordsTemporada()->m_nPartidosCasa, 4u);

    // Assignment between entries of the list, and growing the list (which
    // moves every entry), keep each entry's own parts.
    Managers().SetSize(4);
    // original refers to an entry of the list, which may have moved in SetSize, so from here on
    // the entries are reached by index.
    Managers()[2] = Managers()[0];
    Managers()[3] = copia;
    EXPECT_EQ(Managers()[2].GetRecordsTemporada()->m_nPartidosCasa, 4u);
    EXPECT_EQ(Managers()[3].m_aOfertas[0]->m_nEstado, 3u);
    EXPECT_NE(Managers()[2].GetRecordsTemporada(), Managers()[0].GetRecordsTemporada());
    // Destroys entries 1 to 3. Entry 2 was a copy of entry 0, so the offer still there afterwards
    // shows that the two did not share it.
    Managers().SetSize(1);
    EXPECT_EQ(Managers()[0].GetNumOfertas(), 1);
}

// A copy and a move, by construction or by assignment, carry every value of the record (the
// coach record and the kept pointer as they are); the moved-from record keeps no owned part. Each
// value set differs from a new record's.
TEST_F(CPruebaManagers, LaCopiaYElMovimientoLlevanCadaValor)
{
    // Gathers the values into one comparable tuple. The names become std::string so that text is
    // compared and not addresses. A field added to CManager needs a place here and a value below,
    // or a copy that loses it goes unnoticed.
    auto valores = [](const CManager& m) {
        return std::make_tuple(std::string(m.m_szNombre), m.m_aBytes[0], m.m_aBytes[1], m.m_nEquipo, m.m_nPrestigio,
                               m.m_nConfianzaDirectiva, m.m_nConfianzaPublico, m.m_nConfianzaTercera, m.m_bFlag,
                               m.m_fCompras, m.m_fVentas, m.m_nRegion, m.m_nPaisMapa, m.m_pEntrenador, m.m_pReservado,
                               std::string(m.m_szTexto), m.m_nPostura, m.m_nJugadorOnline, m.GetNumOfertas(),
                               m.GetNumTemporadas(), m.GetRecordsTemporada()->m_nPartidosCasa);
    };
    // A local object, so a manager that deleted his coach on destruction would break here; the
    // pointer is just carried. It is declared before the managers and so outlives them.
    CEntrenador entrenador;
    int reservado = 0;
    CManager original;
    std::snprintf(original.m_szNombre, sizeof original.m_szNombre, "Ana");
    std::snprintf(original.m_szTexto, sizeof original.m_szTexto, "texto");
    // Names and values pair up by position, so both lists need the same order. Neighbours such as
    // 12, 13 and 14 differ, so two fields swapped by a copy would show.
    std::tie(original.m_aBytes[0], original.m_aBytes[1], original.m_nEquipo, original.m_nPrestigio,
             original.m_nConfianzaDirectiva, original.m_nConfianzaPublico, original.m_nConfianzaTercera,
             original.m_bFlag, original.m_fCompras, original.m_fVentas, original.m_nRegion, original.m_nPaisMapa,
             original.m_pEntrenador, original.m_pReservado, original.m_nPostura, original.m_nJugadorOnline) =
        std::make_tuple(7, 9, 300u, 11u, 12, 13, 14, 1, 1500.0f, 2500.0f, 4u, 5u, &entrenador, &reservado,
                        CManager::kPosturaElegida | 2, 42u);
    ASSERT_TRUE(original.AnadirOfertaTrabajo(200));
    original.AnotarTemporada();
    // The entry took the totals and set them to 0: the copies carry some again.
    original.m_fCompras = 1500.0f;
    original.m_fVentas = 2500.0f;
    original.GetRecordsTemporada()->m_nPartidosCasa = 6;
    const auto esperados = valores(original);

    EXPECT_EQ(valores(CManager(original)), esperados) << "copy construction";
    CManager copia;
    copia = original;
    EXPECT_EQ(valores(copia), esperados) << "copy assignment";
    CManager movido(std::move(original));
    EXPECT_EQ(valores(movido), esperados) << "move construction";
    EXPECT_EQ(original.GetNumOfertas(), 0);
    EXPECT_EQ(original.GetNumTemporadas(), 0);
    CManager destino;
    destino = std::move(movido);
    EXPECT_EQ(valores(destino), esperados) << "move assignment";
}

// The daily compaction: which entries stay, in which order, and the indexes
// their clubs' offices hold afterwards.
TEST_F(CPruebaManagers, CompactarQuitaLosNoVinculadosYRenumera)
{
    struct Manager {
        const char* nombre;
        int club;           // index of his club, -1 none
        int oficina;        // index his club's office stores; -2: the club has no office
    };
    struct Caso {
        const char* nombre;
        std::vector<Manager> managers;
        bool modoEntrenador;
        std::string quedan;              // names left, in order
        std::vector<int> oficinas;       // indexes stored by the offices of clubs 0..2 (-1 none)
    };
    // An entry with a club stays when the club's office stores that entry's index. In the second
    // case B is entry 1 but his office says 0, so he goes, C moves from 2 to 1 and his office is
    // rewritten to 1. Club 1's office keeps its 0, as it never named B.
    const Caso casos[] = {
        {"all bound stay", {{"A", 0, 0}, {"B", 1, 1}, {"C", 2, 2}}, false, "ABC", {0, 1, 2}},
        {"an office that stores another index drops its entry",
         {{"A", 0, 0}, {"B", 1, 0}, {"C", 2, 2}}, false, "AC", {0, 0, 1}},
        {"a club without an office drops its entry", {{"A", 0, -2}, {"B", 1, 1}}, false, "B", {-1, 0, -1}},
        {"no club drops the entry", {{"A", -1, 0}, {"B", 1, 1}, {"C", 2, 2}}, false, "BC", {-1, 0, 1}},
        {"no club stays in the coach mode", {{"A", -1, 0}, {"B", 1, 1}}, true, "AB", {-1, 1, -1}},
        {"two gaps", {{"A", -1, 0}, {"B", 0, 1}, {"C", -1, 0}, {"D", 2, 3}}, false, "BD", {0, -1, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SinManagers();
        // Set in each case, also to false, so the coach mode of the fifth case does not reach the
        // sixth.
        Opcion(OPCION_MODO_ENTRENADOR, c.modoEntrenador);
        for (const Manager& m : c.managers) {
            CManager& nuevo = NuevoManager(m.nombre, m.club);
            if (m.club >= 0 && m.oficina == -2) {
                // Teams keep raw pointers: without the null the compaction and IndiceOficina would
                // follow a deleted office.
                delete Equipo(m.club).m_pOficina;
                Equipo(m.club).m_pOficina = nullptr;
            } else if (m.club >= 0) {
                Equipo(m.club).m_pOficina->m_nIndiceManager = static_cast<uint32_t>(m.oficina);
            }
            (void)nuevo;
        }
        const int antes = Managers().GetNum();
        const int quitados = Managers().Compactar();
        std::string quedan;
        for (const CManager& m : Managers())
            quedan += m.m_szNombre;
        EXPECT_EQ(quedan, c.quedan);
        EXPECT_EQ(quitados, antes - Managers().GetNum());
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(IndiceOficina(k), c.oficinas[k]) << "club " << k;
        for (int i = 0; i < Managers().GetNum(); ++i) {
            // An entry without a club can stay in the coach mode and has no office to be bound to,
            // so the check passes over it.
            if (Managers()[i].TieneEquipo()) {
                EXPECT_TRUE(Managers().Vinculado(i)) << "entry " << i;
            }
        }
    }
}

TEST_F(CPruebaManagers, EliminarRenumeraLosSiguientes)
{
    struct Caso {
        const char* nombre;
        int quitar;
        std::string quedan;
        std::vector<int> oficinas;
    };
    // Removing the first clears A's office to -1 and lowers the later ones, B from 1 to 0 and C
    // from 2 to 1. An index outside the list changes nothing.
    const Caso casos[] = {
        {"the first of three", 0, "BC", {-1, 0, 1}},
        {"the middle one", 1, "AC", {0, -1, 1}},
        {"the last one", 2, "AB", {0, 1, -1}},
        {"past the end: nothing", 3, "ABC", {0, 1, 2}},
        {"negative: nothing", -1, "ABC", {0, 1, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SinManagers();
        NuevoManager("A", 0);
        NuevoManager("B", 1);
        NuevoManager("C", 2);
        Managers().Eliminar(c.quitar);
        std::string quedan;
        for (const CManager& m : Managers())
            quedan += m.m_szNombre;
        EXPECT_EQ(quedan, c.quedan);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(IndiceOficina(k), c.oficinas[k]) << "club " << k;
    }
}

TEST_F(CPruebaManagers, UnaEntradaViejaNoQuitaElClubAlQueLoTieneAhora)
{
    NuevoManager("A", 0);
    CManager& viejo = NuevoManager("B");
    // Office 0 stores index 0, not 1. Removal has to compare that index with the entry being
    // removed before clearing it; going by the club id alone would leave manager 0 without his
    // office.
    viejo.m_nEquipo = kIds[0];  // still names the club that manager 0 holds
    Managers().Eliminar(1);
    EXPECT_EQ(IndiceOficina(0), 0);
    ASSERT_EQ(Managers().GetNum(), 1);
    EXPECT_TRUE(Managers().Vinculado(0));
}

TEST_F(CPruebaManagers, DespedirFueraYDentroDelModoCarrera)
{
    struct Caso {
        const char* nombre;
        bool carrera;
        uint32_t prestigio;
        int quedan;
        uint32_t prestigioDespues;
    };
    const Caso casos[] = {
        {"outside the career mode the entry goes", false, 5, 2, 0},
        {"in the career mode he stays without a club", true, 5, 3, 4},
        {"prestige 0 stays 0", true, 0, 3, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SinManagers();
        Opcion(OPCION_CARRERA, c.carrera);
        // The prestige is set at once because adding B may move the entries and leave the
        // reference dangling.
        NuevoManager("A", 0).m_nPrestigio = c.prestigio;
        NuevoManager("B", 1);
        NuevoManager("C", 2);
        Managers().DespedirManager(0);
        ASSERT_EQ(Managers().GetNum(), c.quedan);
        EXPECT_EQ(IndiceOficina(0), -1);
        if (c.carrera) {
            const CManager& a = Managers()[0];
            EXPECT_EQ(a.m_nEquipo, CManager::kSinEquipo);
            // In the career mode 5 drops to 4. The value is unsigned, so 0 has to be left alone or
            // it would wrap to a huge number.
            EXPECT_EQ(a.m_nPrestigio, c.prestigioDespues);
            ASSERT_EQ(a.GetNumTemporadas(), 1);
            CTemporadaManager t;
            ASSERT_TRUE(a.GetTemporada(0, t));
            // The season names the old club although the manager has none now, so it has to be
            // noted before the club is cleared.
            EXPECT_EQ(t.m_nEquipo, kIds[0]);
            EXPECT_EQ(t.m_bObjetivo, 0);
            // Nobody was removed yet, so B keeps index 1; after the compaction he moves to 0, the
            // same end as outside the career mode.
            EXPECT_EQ(IndiceOficina(1), 1);
            // The next compaction removes him unless he got a club meanwhile.
            Managers().Compactar();
            EXPECT_EQ(Managers().GetNum(), 2);
        }
        EXPECT_EQ(IndiceOficina(1), 0);
        EXPECT_EQ(IndiceOficina(2), 1);
    }
}

TEST_F(CPruebaManagers, EquipoDelUsuario)
{
    EXPECT_EQ(GetIdEquipoUsuario(), 0);
    EXPECT_EQ(GetEquipoUsuario(), nullptr);
    NuevoManager("A");                       // no club
    NuevoManager("B").m_nEquipo = 0;         // 0 is no club either
    NuevoManager("C").m_nEquipo = 4444;      // a team the table does not hold
    NuevoManager("D", 1);
    NuevoManager("E", 2);
    // The search goes down the list and passes over A, B and C, as none leads to a team in the
    // table. D comes before E, so his club is the answer.
    EXPECT_EQ(GetIdEquipoUsuario(), kIds[1]);
    EXPECT_EQ(GetEquipoUsuario(), &Equipo(1));
}

TEST_F(CPruebaManagers, CambioDeTemporadaSoloDeLosVinculadosSinEntrenamiento)
{
    // A club office that counts its season changes.
    struct COficinaCuenta : CHumanoEquipo {
        int m_nCambios = 0;
        void CambioTemporada(CEquipo&) override { ++m_nCambios; }
    };
    auto* a = new COficinaCuenta;
    auto* b = new COficinaCuenta;
    auto* suelta = new COficinaCuenta;
    NuevoManager("A", 0);
    NuevoManager("B", 1);
    NuevoManager("C", 2);
    // NuevoManager gave the clubs offices; they are deleted before the pointers are replaced, and
    // the indexes they held go with them, so they are stored again below.
    for (int k = 0; k < 3; ++k)
        delete Equipo(k).m_pOficina;
    Equipo(0).m_pOficina = a;
    Equipo(1).m_pOficina = b;
    Equipo(2).m_pOficina = suelta;
    a->m_nIndiceManager = 0;
    b->m_nIndiceManager = 1;
    suelta->m_nIndiceManager = 7;                          // not bound
    b->m_pEntrenamiento = new CEntrenamiento;  // already has a training record
    Managers().CambioTemporada();
    EXPECT_EQ(a->m_nCambios, 1);
    // b is bound, so its training record alone keeps the call away.
    EXPECT_EQ(b->m_nCambios, 0);
    EXPECT_EQ(suelta->m_nCambios, 0);
}

}  // namespace
