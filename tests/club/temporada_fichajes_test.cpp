// A headless season with transfers on the small sample world, every club
// computer-managed and the weekly offer pass installed: the Monday and Sunday
// passes of every team run through a season and its change; computer clubs
// sign players from each other and from the free-agent pool. Every week no
// player is in two squads or lost, the budgets of the two clubs of each move
// change by its fee and nothing else, and the latest transfers and the news
// name exactly the moves that happened.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "club/instalarofertas.h"
#include "competitions/competicionstub.h"
#include "comun/divisionconequipos.h"
#include "comun/enlaces_temporada.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "core/enlaceequipo.h"
#include "competitions/enlacepartidoequipo.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listaultimosfichajes.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "comun/mundo_prueba.h"
#include "comun/temporada_mundo_pequeno.h"

namespace {

constexpr uint32_t kLibresTemporada = 9950;
constexpr uint32_t kPrimeraBolsa = 9900;
constexpr int kNoticiaFichaje = 3;

// The news events of completed transfers, as the team steps offer them.
struct CNoticiaFichaje {
    uint32_t comprador, vendedor, jugador;
    float importe;
    int32_t anos;
};
std::vector<CNoticiaFichaje> g_aNoticias;

void RegistrarNoticia(uint32_t, int tipo, uint32_t a, uint32_t b, uint32_t valor, float v1, int32_t v2, int32_t)
{
    if (tipo == kNoticiaFichaje)
        g_aNoticias.push_back({a, b, valor, v1, v2});
}

// Where every player is and what every club has, at one moment.
struct CFoto {
    std::map<const CJugador*, uint32_t> equipo;  // the squad or second list holding him
    std::map<uint32_t, double> presupuesto;
};

class TemporadaFichajes : public PruebaTemporadaMundoPequeno {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PruebaTemporadaMundoPequeno::SetUp());
        InstalarOfertas();
        EnlaceEquipo().m_pNoticia = RegistrarNoticia;
        g_aNoticias.clear();
    }
    void TearDown() override
    {
        EnlaceEquipo() = CEnlaceEquipo();
        PruebaTemporadaMundoPequeno::TearDown();
    }

    // Every squad and second list: no player twice, every squad player's team
    // names his squad, the player table files each one under his id.
    CFoto Foto()
    {
        CFoto f;
        for (const CEquipo& e : CContextoJuego::m_pListaEquipos->m_aEquipos) {
            f.presupuesto[e.m_nId] = e.m_dPresupuesto;
            for (const CLista<CJugador*>* lista : {&e.m_aPlantilla, &e.m_aJuveniles})
                for (const CJugador* j : *lista) {
                    EXPECT_TRUE(f.equipo.emplace(j, e.m_nId).second)
                        << "player " << j->m_nId << " in " << f.equipo[j] << " and " << e.m_nId;
                    EXPECT_EQ(j->m_nEquipo, e.m_nId) << "player " << j->m_nId;
                    EXPECT_EQ(CContextoJuego::m_pListaJugadores->GetJugador(j->m_nId), j);
                }
        }
        return f;
    }

    // What happened between two photos on `fecha`: every move is in the
    // latest transfers and the news, and the budgets moved by the fees.
    void Comparar(const CFoto& antes, const CFoto& despues, const CNXDate& fecha)
    {
        ASSERT_EQ(despues.equipo.size(), antes.equipo.size()) << "a player was lost or made up";
        // The latest transfers of the day.
        std::vector<CFichajeReciente> hoy;
        for (const CFichajeReciente& r : *CContextoJuego::m_pUltimosFichajes)
            if (r.m_Fecha == fecha)
                hoy.push_back(r);
        std::vector<bool> usado(hoy.size(), false);
        std::map<uint32_t, double> esperado;
        for (const CFichajeReciente& r : hoy) {
            esperado[r.m_nEquipoNuevo] -= r.m_fImporte;
            esperado[r.m_nEquipoAnterior] += r.m_fImporte;
        }
        int movimientosReales = 0;
        for (const auto& [j, de] : antes.equipo) {
            auto it = despues.equipo.find(j);
            ASSERT_NE(it, despues.equipo.end()) << "player lost";
            const uint32_t a = it->second;
            if (a == de || a >= kPrimeraBolsa)
                continue;
            // A move into a real club: one entry of today names him.
            ++movimientosReales;
            bool hallado = false;
            float importe = -1.0f;
            for (std::size_t i = 0; i < hoy.size() && !hallado; ++i)
                if (!usado[i] && hoy[i].m_nEquipoNuevo == a && std::strncmp(hoy[i].m_szNombre, j->GetNombre(), 31) == 0) {
                    usado[i] = hallado = true;
                    importe = hoy[i].m_fImporte;
                    if (de < kPrimeraBolsa)
                        ++m_nEntreClubes;
                    if (de == kLibresTemporada)
                        ++m_nDesdeLibres;
                }
            EXPECT_TRUE(hallado) << "player " << j->m_nId << " moved from " << de << " to " << a
                                 << " with no latest-transfer entry";
            // The news tells the move with the fee the latest transfers hold.
            bool enNoticias = false;
            for (const CNoticiaFichaje& n : m_aNoticiasSemana)
                enNoticias = enNoticias || (n.jugador == j->m_nId && n.comprador == a && n.importe == importe);
            EXPECT_TRUE(enNoticias) << "player " << j->m_nId << " moved to " << a << " without news";
        }
        // Nothing in the list or the news that did not happen.
        EXPECT_EQ(static_cast<int>(hoy.size()), movimientosReales);
        EXPECT_EQ(static_cast<int>(m_aNoticiasSemana.size()), movimientosReales);
        // Each club's budget moved by the fees it received and paid, and by
        // nothing else; so the fees are conserved between the clubs.
        double total = 0.0;
        for (const auto& [id, saldo] : despues.presupuesto) {
            const double delta = saldo - antes.presupuesto.at(id);
            total += delta;
            const double e = esperado.count(id) ? esperado[id] : 0.0;
            EXPECT_NEAR(delta, e, 1.0 + std::fabs(e) * 1e-9) << "team " << id << " on " << fecha.GetDay() << "/"
                                                             << fecha.GetMonth();
        }
        EXPECT_NEAR(total, 0.0, 1.0);
    }

    // One pass of the team steps between two photos.
    template <class Paso>
    void Observar(const CNXDate& fecha, Paso paso)
    {
        const CFoto antes = Foto();
        const std::size_t noticias = g_aNoticias.size();
        paso();
        m_aNoticiasSemana.assign(g_aNoticias.begin() + static_cast<long>(noticias), g_aNoticias.end());
        Comparar(antes, Foto(), fecha);
    }

    CListaCompeticiones& Lista() { return *CContextoJuego::m_pCompeticiones; }

    std::vector<CNoticiaFichaje> m_aNoticiasSemana;
    int m_nEntreClubes = 0;
    int m_nDesdeLibres = 0;
};

}  // namespace

TEST_F(TemporadaFichajes, LosClubesDelOrdenadorFichanEntreSiYDeLaBolsa)
{
    klb_srand(11);
    ASSERT_NO_FATAL_FAILURE(CargarMundoConDivisiones(Lista()));
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    ASSERT_NE(EquipoPorId(kLibresTemporada), nullptr);
    ASSERT_GT(EquipoPorId(kLibresTemporada)->GetNumJugadores(), 0) << "the sample world has free agents";

    equipos.IniciarTemporada();
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    fecha = CNXDate(1, 7, 2000);
    equipos.NuevaTemporada();
    const int jugadores = static_cast<int>(Foto().equipo.size());

    equipos.m_bTemporadaEnCurso = 1;
    for (int dia = 0; dia < 365; ++dia, fecha.SumarDias(1)) {
        if (fecha.EsLunes())
            Observar(fecha, [&] { equipos.PasoLunes(); });
        equipos.ProcesarConvocatorias();
        Lista().PrepararFecha(fecha);
        Lista().JugarFecha(fecha);
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_pCompeticionActual = nullptr;
        if (fecha.EsDomingo())
            Observar(fecha, [&] { equipos.PasoSemanal(); });
        if (HasFatalFailure())
            return;
    }
    // The season change carries out the moves agreed for the new season.
    equipos.m_bTemporadaEnCurso = 0;
    fecha = CNXDate(2, 7, 2001);
    Observar(fecha, [&] { equipos.NuevaTemporada(); });

    EXPECT_GE(m_nEntreClubes, 1) << "no move between two clubs";
    EXPECT_GE(m_nDesdeLibres, 1) << "no signing from the free-agent pool";
    EXPECT_EQ(static_cast<int>(Foto().equipo.size()), jugadores);
}
