// A headless game with every country inactive but Spain: the competitions of a new game are built
// and started, the days of ten seasons are prepared and played over the whole list, and the season
// changes move clubs between the divisions of every country; then a season in which Spain's first
// division is played, its matches by the quick simulation, while the stubs follow its dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "competitions/competicionstub.h"
#include "competitions/fabrica.h"
#include "competitions/premios.h"
#include "partido_comun.h"
#include "platform/win/crt.h"
#include "prueba_comun.h"

namespace {

// The clubs of every division of a country, sorted, and the size of each division.
struct CFotoPais {
    std::vector<uint16_t> clubes;
    std::vector<int> tamanos;
};

std::map<int, CFotoPais> Fotografiar(CListaCompeticiones& lista)
{
    std::map<int, CFotoPais> fotos;
    for (CCompeticion* p : lista.m_aCompeticiones) {
        if (!dynamic_cast<CCompeticionStub*>(p))
            continue;
        CFotoPais& f = fotos[p->GetDescriptor().m_nPais];
        for (int g = 0; g < p->GetNumGrupos(); ++g) {
            f.tamanos.push_back(p->GetNumEquiposGrupo(g));
            for (int i = 0; i < p->GetNumEquiposGrupo(g); ++i)
                f.clubes.push_back(p->GetEquipoGrupo(g, i));
        }
    }
    for (auto& [pais, f] : fotos)
        std::sort(f.clubes.begin(), f.clubes.end());
    return fotos;
}

std::vector<uint16_t> Plantilla(CCompeticion* p)
{
    std::vector<uint16_t> v;
    for (int i = 0; i < p->GetNumEquipos(); ++i)
        v.push_back(p->GetEquipo(i));
    return v;
}

// While it lives, the factory makes none of Spain's own competitions (their leagues become stubs)
// nor the continental cups and the summer tournaments.
class CSinCompeticionesEspana : public CSinCreadores {
public:
    CSinCompeticionesEspana()
        : CSinCreadores({1000, 1001, 1002, 1026, 3000, 4000, 5002, 5000, 5001, 5003, 5004, 6001, 8000, 8001, 8002, 8003,
                         8004, 8005, 8006, 8007, 8008, 8009, 8010, 8011, 8012})
    {
    }
};

class TemporadaSinLigas : public PruebaConContexto {};

TEST_F(TemporadaSinLigas, DiezTemporadasDeStubs)
{
    CFuenteEquiposPrueba equipos;
    for (uint16_t id = 1; id < 10000; ++id)
        equipos.Anadir(id).media = 40 + (id * 37) % 50;
    klb_srand(1);
    {
        // Spain's own competitions left out: its leagues are played as their stubs.
        const CSinCompeticionesEspana sinEspana;
        Lista().CrearCompeticionesPartida();
    }
    ASSERT_EQ(Lista().GetNum(), 28);
    for (int i = 0; i < Lista().GetNum(); ++i)
        EXPECT_EQ(Lista().EstaCargada(i), 1) << Lista().m_aCompeticiones[i]->GetId();
    CCompeticion* liga1 = Lista().Buscar(1000);
    CCompeticion* liga2 = Lista().Buscar(1001);
    auto* premios = dynamic_cast<CPremios*>(Lista().Buscar(7000));
    ASSERT_NE(premios, nullptr);
    EXPECT_EQ(Plantilla(liga1).size(), 20u) << "started with its roster";

    // Spain's first division is a stub: no active country's top league has dates, so the stubs
    // (and the awards, which follow that league) report the empty date.
    CNXDate f;
    EXPECT_EQ(Lista().PrimeraFecha(f), CNXDate());
    EXPECT_EQ(Lista().UltimaFecha(f), CNXDate());

    const std::map<int, CFotoPais> inicio = Fotografiar(Lista());
    EXPECT_EQ(inicio.size(), 10u);
    std::vector<uint16_t> anterior = Plantilla(liga1);
    for (int temporada = 0; temporada < 10; ++temporada) {
        CNXDate fecha(1, 8, 2000 + temporada);
        const CNXDate fin(31, 7, 2001 + temporada);
        int dias = 0;
        for (; !(fin < fecha); fecha.SumarDias(1), ++dias) {
            // Prepare first, then play; a stub answers true and does nothing.
            EXPECT_TRUE(Lista().PrepararFecha(fecha));
            EXPECT_TRUE(Lista().JugarFecha(fecha));
            ASSERT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, 1001) << "the first competition's id";
            ASSERT_EQ(CContextoJuego::m_pCompeticionActual, nullptr);
            // The stubs are finished every day; the season waits for the awards.
            ASSERT_FALSE(Lista().TodasTerminadas(fecha));
        }
        EXPECT_GE(dias, 365);
        EXPECT_FALSE(Lista().CambioTemporada(fecha)) << "nothing changes before every competition has finished";
        EXPECT_EQ(Plantilla(liga1), anterior);

        // The awards' own steps set their flags; then the season changes over the whole list.
        for (uint8_t* b : {&premios->m_bGoleadoresAnio, &premios->m_bCompeticiones, &premios->m_bJugadoresAnio,
                           &premios->m_bManagersAnio, &premios->m_bFinalesLiga, &premios->m_bComienzoLiga,
                           &premios->m_bEquiposEnCompeticiones})
            *b = 1;
        ASSERT_TRUE(Lista().TodasTerminadas(fecha));
        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        EXPECT_EQ(Lista().GetTemporada(), temporada + 1);
        EXPECT_FALSE(premios->TerminadaEn(fecha)) << "the awards start again";

        // Four clubs changed division between the Spanish first and second divisions; no club of
        // any country was lost or doubled and every division kept its size.
        const std::vector<uint16_t> ahora = Plantilla(liga1);
        int nuevos = 0;
        for (uint16_t e : ahora)
            nuevos += std::find(anterior.begin(), anterior.end(), e) == anterior.end() ? 1 : 0;
        EXPECT_EQ(nuevos, 4) << "season " << temporada;
        const std::vector<uint16_t> segunda = Plantilla(liga2);
        for (uint16_t e : anterior) {
            if (std::find(ahora.begin(), ahora.end(), e) == ahora.end()) {
                EXPECT_NE(std::find(segunda.begin(), segunda.end(), e), segunda.end()) << e << " went down";
            }
        }
        const std::map<int, CFotoPais> foto = Fotografiar(Lista());
        for (const auto& [pais, f] : inicio) {
            EXPECT_EQ(foto.at(pais).clubes, f.clubes) << "country " << pais << " season " << temporada;
            EXPECT_EQ(foto.at(pais).tamanos, f.tamanos) << "country " << pais << " season " << temporada;
        }
        anterior = ahora;
    }
}

}  // namespace

// ---- A season with one played league among the stubs ----

namespace {

// Spain's first division reduced to the two clubs of the match fixture, meeting every other week.
// It prepares and plays its fixture of the day through the match record and notes what the day
// protocol showed it.
class CLigaMini : public CCompeticionPrueba {
public:
    static constexpr int kJornadas = 10;

    CLigaMini() : CCompeticionPrueba(1000, CDescriptorCompeticion(8, 16, 22, 1, 0, 1))
    {
        m_equipos = {partido::kLocal, partido::kVisitante};
        CNXDate f(27, 8, 2000);
        for (int j = 0; j < kJornadas; ++j, f.SumarDias(14))
            m_fechasJornada.push_back(f);
        m_primera = m_fechasJornada.front();
        m_ultima = m_fechasJornada.back();
    }

    bool ProcesarFecha(const CNXDate& fecha, bool preparar) override
    {
        const int j = Jornada(fecha);
        if (j < 0)
            return false;
        // While a competition works, it is the one being processed and the reference holds its id.
        m_bEnCurso = m_bEnCurso && CContextoJuego::m_pCompeticionActual == this &&
                     CContextoJuego::m_pIdCompeticionActual->m_nValor == 1000;
        CPartido& p = m_partidos[j];
        if (preparar) {
            p.m_nLocal = j % 2 ? partido::kVisitante : partido::kLocal;
            p.m_nVisitante = j % 2 ? partido::kLocal : partido::kVisitante;
            p.m_nEstadio = p.m_nLocal;
            p.m_nSuplentes = 5;
            p.Jugar(true, true);
            m_bPreparada[j] = true;
        } else {
            m_bOrden = m_bOrden && m_bPreparada[j] && !p.m_bJugado;
            p.Jugar(true, false);
        }
        return true;
    }

    int Jornada(const CNXDate& f) const
    {
        for (int j = 0; j < kJornadas; ++j)
            if (m_fechasJornada[static_cast<size_t>(j)] == f)
                return j;
        return -1;
    }

    CPartido m_partidos[kJornadas];
    bool m_bPreparada[kJornadas] = {};
    bool m_bEnCurso = true;  // every call saw itself processed with its id as the reference
    bool m_bOrden = true;    // every match was prepared before it was played, and played once
};

CCompeticion* CrearLigaMini()
{
    return new CLigaMini();
}

class TemporadaConLiga : public PruebaPartido {};

TEST_F(TemporadaConLiga, LaLigaJugadaYLasFechasDeLosStubs)
{
    {
        const CSinCompeticionesEspana sinEspana;
        FabricaCompeticiones::SetCreador(1000, &CrearLigaMini);
        Lista().CrearCompeticionesPartida();
    }
    auto* liga = dynamic_cast<CLigaMini*>(Lista().Buscar(1000));
    ASSERT_NE(liga, nullptr);
    auto* premios = dynamic_cast<CPremios*>(Lista().Buscar(7000));
    ASSERT_NE(premios, nullptr);
    // The awards are given by their own steps; here they count as given.
    for (uint8_t* b : {&premios->m_bGoleadoresAnio, &premios->m_bCompeticiones, &premios->m_bJugadoresAnio,
                       &premios->m_bManagersAnio, &premios->m_bFinalesLiga, &premios->m_bComienzoLiga,
                       &premios->m_bEquiposEnCompeticiones})
        *b = 1;

    // With Spain the only active country, the stubs take the dates of its first division.
    CNXDate f;
    EXPECT_EQ(Lista().Buscar(1001)->GetPrimeraFecha(f), CNXDate(27, 8, 2000));
    EXPECT_EQ(Lista().Buscar(1020)->GetUltimaFecha(f), liga->m_ultima);
    EXPECT_EQ(Lista().PrimeraFecha(f), CNXDate(27, 8, 2000));
    EXPECT_EQ(Lista().UltimaFecha(f), liga->m_ultima);

    // The season loop: from the first date, prepare and play every day until all have finished.
    CNXDate fecha;
    Lista().PrimeraFecha(fecha);
    int dias = 0;
    do {
        Lista().PrepararFecha(fecha);
        Lista().JugarFecha(fecha);
        ASSERT_EQ(CContextoJuego::m_pIdCompeticionActual->m_nValor, 1001);
        ASSERT_EQ(CContextoJuego::m_pCompeticionActual, nullptr);
        const bool terminada = Lista().TodasTerminadas(fecha);
        EXPECT_EQ(terminada, liga->m_ultima < fecha) << fecha.GetDay() << "/" << fecha.GetMonth();
        fecha.SumarDias(1);
        ++dias;
        if (terminada)
            break;
    } while (dias < 400);
    EXPECT_EQ(dias, 9 * 14 + 2) << "the day after the last matchday ends the season";
    EXPECT_TRUE(liga->m_bEnCurso);
    EXPECT_TRUE(liga->m_bOrden);
    int goles = 0;
    for (const CPartido& p : liga->m_partidos) {
        EXPECT_TRUE(p.m_bJugado);
        goles += p.m_nGolesLocal + p.m_nGolesVisitante;
        EXPECT_EQ(static_cast<int>(p.m_aEventos.GetNum()), p.m_nGolesLocal + p.m_nGolesVisitante);
    }
    EXPECT_GT(goles, 0) << "ten quick-simulated matches";
    EXPECT_TRUE(Lista().CambioTemporada(fecha));
}

}  // namespace
