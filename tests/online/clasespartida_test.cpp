// The whole game and the manager list as an online game sends them: a client's game reset from the
// database before the body is read, the versions it takes, the managers re-linked to their clubs by
// the list and the settings of online play forced on every manager.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "club/instalarclub.h"
#include "club/noticias.h"
#include "club/partidaguardada.h"
#include "competitions/competicion.h"
#include "core/cargabasedatos.h"
#include "core/fechasconvocatoria.h"
#include "core/flujomemoria.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "comun/temporadas_mundo.h"
#include "entorno_clases.h"
#include "online/data/clasespartida.h"
#include "platform/lienzo/lectorbinario.h"

namespace {

class ClasesPartida : public PruebaClasesOnline {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EmpezarTemporada());
        CContextoJuego::m_nSemana = 7;
    }
    void TearDown() override
    {
        delete CContextoJuego::m_pNoticias;
        CContextoJuego::m_pNoticias = nullptr;
        PruebaTemporadasMundo::TearDown();
    }
    // The league's i-th club.
    CEquipo* Club(int i)
    {
        CCompeticion* liga = Lista().Buscar(1000);
        return liga ? CContextoJuego::m_pListaEquipos->GetEquipo(liga->GetEquipo(i)) : nullptr;
    }
    // A human manager for the league's i-th club.
    void Manager(int i, const char* nombre)
    {
        CEquipo* club = Club(i);
        ASSERT_NE(club, nullptr);
        const int k = CContextoJuego::m_pListaManagers->GetNum();
        CManager* m = CContextoJuego::m_pListaManagers->Add();
        m->m_nEquipo = club->m_nId;
        std::snprintf(m->m_szNombre, sizeof m->m_szNombre, "%s", nombre);
        club->AsignarManager(static_cast<uint32_t>(k));
        ASSERT_TRUE(PrepararOficinaClub(*club, static_cast<uint32_t>(k)));
    }
    template <class T>
    static std::vector<uint8_t> Cuerpo()
    {
        CFlujoMemoria f;
        T t;
        EXPECT_TRUE(t.EscribirDatos(f));
        return f.Bytes();
    }
    template <class T>
    static bool Leer(const std::vector<uint8_t>& bytes, T& t)
    {
        CNXReadBinaryFile f;
        EXPECT_TRUE(f.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size())));
        return t.LeerDatos(f);
    }
    // Reads a managers' list body as its basic class does, or as the full one.
    static bool LeerListaManagers(const std::vector<uint8_t>& bytes, bool basica)
    {
        if (basica) {
            CVTDABasicListaPlayer l;
            return Leer(bytes, l);
        }
        CVTDAListaPlayer l;
        return Leer(bytes, l);
    }
};

TEST_F(ClasesPartida, ElJuegoEnteroSeLeeSobreUnJuegoRecienCargadoYSoloDesdeLaVersion79)
{
    Manager(0, "ANA");
    auto* noticias = new CNoticias();
    noticias->Crear();
    CContextoJuego::m_pNoticias = noticias;
    const std::vector<uint8_t> juego = Cuerpo<CVTDAPartida>();
    const std::vector<uint8_t> lista = Cuerpo<CVTDAListaPlayer>();
    const CNXDate fecha = *CContextoJuego::m_pFechaActual;

    // Read back: the date and the week come with it, the managers only with the list.
    CVTDAPartida p;
    ASSERT_TRUE(Leer(juego, p));
    EXPECT_EQ(*CContextoJuego::m_pFechaActual, fecha);
    EXPECT_EQ(CContextoJuego::m_nSemana, 7);
    EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 0);
    EXPECT_NE(CContextoJuego::m_pNoticias, nullptr) << "the reset game had none; the body brought one";
    CVTDAListaPlayer l;
    ASSERT_TRUE(Leer(lista, l));
    ASSERT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 1);
    // A game that received the body and the list sends them on unchanged.
    const std::vector<uint8_t> juego2 = Cuerpo<CVTDAPartida>();
    const std::vector<uint8_t> lista2 = Cuerpo<CVTDAListaPlayer>();
    CVTDAPartida p2;
    ASSERT_TRUE(Leer(juego2, p2));
    CVTDAListaPlayer l2;
    ASSERT_TRUE(Leer(lista2, l2));
    EXPECT_EQ(Cuerpo<CVTDAPartida>(), juego2);
    EXPECT_EQ(Cuerpo<CVTDAListaPlayer>(), lista2);

    struct {
        uint32_t version;
        bool tomado;
    } versiones[] = {{79, true}, {0x1004F, true}, {80, true}, {78, false}, {0x1004E, false}, {0, false}};
    for (const auto& v : versiones) {
        std::vector<uint8_t> b = juego;
        std::memcpy(b.data(), &v.version, 4);
        CVTDAPartida q;
        EXPECT_EQ(Leer(b, q), v.tomado) << v.version;
        // Refused or not, the game was reset first: a refused body leaves the new game's first day.
        EXPECT_EQ(*CContextoJuego::m_pFechaActual == CNXDate(1, 1, 2000), !v.tomado) << v.version;
        EXPECT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 0) << v.version;
    }
    // A body cut short is refused.
    std::vector<uint8_t> corto(juego.begin(), juego.begin() + static_cast<long>(juego.size() / 2));
    CVTDAPartida c;
    EXPECT_FALSE(Leer(corto, c));
}

TEST_F(ClasesPartida, LaListaDeManagersReenlazaLosClubesYFuerzaLasOpcionesDelJuegoEnRed)
{
    Manager(0, "ANA");
    Manager(1, "BEA");
    const std::vector<uint8_t> completa = Cuerpo<CVTDAListaPlayer>();
    const std::vector<uint8_t> basica = Cuerpo<CVTDABasicListaPlayer>();
    EXPECT_LT(basica.size(), completa.size()) << "the reduced records leave lists out";

    // The receiver knows only Bea, shown as its current manager, and a manager of a third club.
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    managers.RemoveAll();
    for (int i = 0; i < 3; ++i)
        Club(i)->AsignarManager(CEquipo::kSinManager);
    Manager(1, "BEA");
    Manager(2, "CARLA");
    COpciones& o = *CContextoJuego::m_pOpciones;
    o.m_nManagerActual = 0;
    o.SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    o.SetOpcion(12, 0);
    o.m_nNivelAvisos = 1;

    for (const auto* cuerpo : {&basica, &completa}) {
        const bool esBasica = cuerpo == &basica;
        const bool bien = LeerListaManagers(*cuerpo, esBasica);
        ASSERT_TRUE(bien) << esBasica;
        ASSERT_EQ(managers.GetNum(), 2);
        EXPECT_STREQ(managers[0].m_szNombre, "ANA");
        EXPECT_EQ(o.m_nManagerActual, 1u) << "Bea, found again by her club";
        ASSERT_NE(Club(0)->m_pOficina, nullptr) << "Ana's club got its office";
        EXPECT_EQ(Club(0)->GetIndiceManager(), 0u);
        EXPECT_EQ(Club(1)->GetIndiceManager(), 1u);
        EXPECT_EQ(Club(2)->m_pOficina, nullptr) << "no manager runs Carla's club any more";
        for (uint32_t k = 0; k < 2; ++k) {
            EXPECT_EQ(o.GetOpcionManager(0, k), 0) << k;
        }
        EXPECT_EQ(o.GetOpcion(OPCION_MODO_ENTRENADOR), 0);
        EXPECT_EQ(o.GetOpcion(12), 1);
        EXPECT_EQ(o.GetOpcion(OPCION_ESTADISTICAS), 0);
        EXPECT_EQ(o.m_nNivelAvisos, 4u);
    }
    // A list cut short is refused.
    std::vector<uint8_t> corto(completa.begin(), completa.end() - 10);
    CVTDAListaPlayer l;
    EXPECT_FALSE(Leer(corto, l));
}

// A manager list whose managers carry past seasons and records goes to a receiver that holds the
// game without managers (a client after the whole game), and over a receiver that already holds the
// same list (a mid-game update): each time it writes again to the very bytes it was read from. The
// saved game's form of the list does the same.
TEST_F(ClasesPartida, LaListaConTemporadasDeManagerVuelveIgual)
{
    Manager(0, "ANA");
    Manager(1, "BEA");
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    managers[0].AnotarTemporada();
    managers[0].AnotarTemporada();
    managers[1].AnotarTemporada();
    ASSERT_EQ(managers[0].GetNumTemporadas(), 2);
    ASSERT_EQ(managers[1].GetNumTemporadas(), 1);
    managers[0].m_nPrestigio = 3;
    const std::vector<uint8_t> completa = Cuerpo<CVTDAListaPlayer>();

    managers.RemoveAll();
    for (int i = 0; i < 2; ++i)
        Club(i)->AsignarManager(CEquipo::kSinManager);
    for (int vez = 0; vez < 2; ++vez) {
        CVTDAListaPlayer l;
        ASSERT_TRUE(Leer(completa, l)) << vez;
        ASSERT_EQ(managers.GetNum(), 2) << vez;
        EXPECT_EQ(managers[0].GetNumTemporadas(), 2) << vez;
        EXPECT_EQ(managers[1].GetNumTemporadas(), 1) << vez;
        const std::vector<uint8_t> otra = Cuerpo<CVTDAListaPlayer>();
        size_t d = 0;
        while (d < otra.size() && d < completa.size() && otra[d] == completa[d])
            ++d;
        EXPECT_TRUE(otra == completa) << vez << ": " << otra.size() << " bytes against " << completa.size()
                                      << ", the first different at " << d;
    }

    // The saved game's form of the list, read over a game without managers, saves again the same.
    CFlujoMemoria guardada;
    ASSERT_TRUE(EscribirCuerpoListaManagers(guardada));
    managers.RemoveAll();
    for (int i = 0; i < 2; ++i)
        Club(i)->AsignarManager(CEquipo::kSinManager);
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenMemory(guardada.Bytes().data(), static_cast<int32_t>(guardada.Bytes().size())));
    ASSERT_TRUE(LeerCuerpoListaManagers(f));
    EXPECT_EQ(managers[0].GetNumTemporadas(), 2);
    CFlujoMemoria otraVez;
    ASSERT_TRUE(EscribirCuerpoListaManagers(otraVez));
    EXPECT_TRUE(otraVez.Bytes() == guardada.Bytes());
}

// A list from the server that gives one club to two managers is refused: the club stays the first
// one's, the second is left without it, and a club the list took from the receiver's manager has
// none, the list's full and reduced forms alike.
TEST_F(ClasesPartida, UnaListaQueDaUnClubADosManagersSeRechazaYElClubQuedaDelPrimero)
{
    Manager(0, "ANA");
    Manager(1, "BEA");
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    managers[1].m_nEquipo = Club(0)->m_nId;  // Bea's record names Ana's club
    const std::vector<uint8_t> completa = Cuerpo<CVTDAListaPlayer>();
    const std::vector<uint8_t> basica = Cuerpo<CVTDABasicListaPlayer>();
    for (const auto* cuerpo : {&basica, &completa}) {
        const bool esBasica = cuerpo == &basica;
        // The receiver holds Carla alone, running the third club.
        managers.RemoveAll();
        for (int i = 0; i < 3; ++i)
            Club(i)->AsignarManager(CEquipo::kSinManager);
        Manager(2, "CARLA");
        const bool bien = LeerListaManagers(*cuerpo, esBasica);
        EXPECT_FALSE(bien) << esBasica;
        ASSERT_EQ(managers.GetNum(), 2) << esBasica;
        EXPECT_STREQ(managers[0].m_szNombre, "ANA") << esBasica;
        EXPECT_EQ(managers[0].m_nEquipo, Club(0)->m_nId) << esBasica;
        EXPECT_EQ(Club(0)->GetIndiceManager(), 0u) << esBasica << ": the club stays the first manager's";
        EXPECT_FALSE(managers[1].TieneEquipo()) << esBasica;
        EXPECT_EQ(Club(1)->GetIndiceManager(), CEquipo::kSinManager) << esBasica;
        EXPECT_EQ(Club(2)->GetIndiceManager(), CEquipo::kSinManager) << esBasica << ": Carla's club";
    }
}

}  // namespace
