// Shared pieces of the league tests of a country: a game with the country's clubs as hand-made
// teams, team records with board-objective levels, a date prepared then played, the factory's stub
// of a country not played, a national cup's draws with a human club and its European place's
// play-off, the board objectives' and percentages' cases checked on a league, results written into
// a league and a competition's record as bytes.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../competitions/paises_prueba.h"
#include "../competitions/prueba_comun.h"
#include "competitions/copanacional.h"
#include "competitions/fabrica.h"
#include "competitions/ligabase.h"
#include "comun/niveles_liga.h"
#include "comun/registro_bytes.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/crt.h"

// A player's bookings over sixteen matches of the league `liga` (of id `id`), `tarjetas(n)` cards in
// the n-th, each match counting one more whatever the cards: the counts after which his states
// held the league's ban (state 4, of value `valor` unless it is -1).
template <class Liga, class Fn>
std::vector<int> CuentasSancionadas(Liga& liga, uint32_t id, CJugador& j, Fn tarjetas, int valor = -1)
{
    std::vector<int> sanciones;
    for (int cuenta = 1; cuenta <= 16; ++cuenta) {
        j.m_aEstados.RemoveAll();
        liga.AlAmonestacionesPartido(&j, tarjetas(cuenta), 0);
        EXPECT_EQ(j.GetAmonestaciones(id), cuenta) << "one more per match, whatever the cards";
        for (const CEstadoCompeticion& e : j.m_aEstados)
            if (e.m_nCompeticion == id && e.m_nEstado == 4 && (valor < 0 || e.m_nValor == valor)) {
                sanciones.push_back(cuenta);
                break;
            }
    }
    return sanciones;
}

class PruebaLigaPais : public PruebaConContexto {
protected:
    // A club of a country with a name that sorts by id ("CLUB 501" ...), listed among its clubs.
    CFuenteEquiposPrueba::CDatos& ClubDePais(uint16_t id, int pais, int32_t aforo)
    {
        auto& d = m_paises.m_equipos.Anadir(id, aforo, "CLUB " + std::to_string(id));
        d.pais = pais;
        m_paises.m_clubes[pais].push_back(id);
        return d;
    }
    // Board-objective levels for Registros: every club of `equipos` at `nivel`, after `niveles`.
    template <class Equipos>
    static std::vector<std::pair<uint16_t, int>> ConNivel(const Equipos& equipos, int nivel,
                                                          std::vector<std::pair<uint16_t, int>> niveles = {})
    {
        for (uint16_t t : equipos)
            niveles.push_back({t, nivel});
        return niveles;
    }
    // Team records with board-objective levels and, when asked, a club office (human-managed),
    // for the objective tests (ids ascending).
    void Registros(std::vector<std::pair<uint16_t, int>> niveles, const std::vector<uint16_t>& humanos = {})
    {
        std::sort(niveles.begin(), niveles.end());
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.m_aEquipos.SetSize(static_cast<int>(niveles.size()));
        for (size_t i = 0; i < niveles.size(); ++i) {
            CEquipo& e = equipos.m_aEquipos[static_cast<int>(i)];
            e.m_nId = niveles[i].first;
            e.m_nNivel = static_cast<uint32_t>(niveles[i].second);
            if (std::find(humanos.begin(), humanos.end(), niveles[i].first) != humanos.end())
                e.m_pOficina = new CHumanoEquipo();
        }
    }
    // With the foreign leagues not played the factory makes the league `idLiga` only as a stub of
    // that id, no `Liga`, and no cup `idCopa` (0: no cup asked about).
    template <class Liga>
    void ComprobarStubSinLigasExtranjeras(int32_t idLiga, int32_t idCopa = 0)
    {
        SetOpcion(OPCION_LIGAS_EXTRANJERAS, false);
        std::unique_ptr<CCompeticion> stub(CrearCompeticion(&idLiga));
        ASSERT_NE(stub, nullptr);
        EXPECT_EQ(dynamic_cast<Liga*>(stub.get()), nullptr);
        EXPECT_EQ(stub->GetId(), idLiga);
        if (idCopa) {
            EXPECT_EQ(CrearCompeticion(&idCopa), nullptr);
        }
    }
    // Prepares then plays a date on a competition; `antesDeJugar` runs between the passes.
    template <class Fn>
    bool Dia(CCompeticion& c, const CNXDate& fecha, Fn antesDeJugar)
    {
        *CContextoJuego::m_pFechaActual = fecha;
        const bool a = c.ProcesarFecha(fecha, true);
        antesDeJugar();
        const bool b = c.ProcesarFecha(fecha, false);
        return a || b;
    }
    bool Dia(CCompeticion& c, const CNXDate& fecha)
    {
        return Dia(c, fecha, [] {});
    }

    // Twelve draws of a national cup's 32 entrants (the seeds from `semilla` on), with the human club
    // `humano` among the country's clubs: after its first round's draw on 1 September 2000 the cup
    // holds 32 distinct clubs and the human one among them, even where the entrants' draw had left it
    // out, as some of the twelve must; `comprobar` (whether it was in before the round's draw) checks
    // what is the cup's own.
    template <class Fn>
    void ComprobarQueElHumanoEntra(CCopaNacional& copa, uint16_t humano, unsigned semilla, Fn comprobar)
    {
        int fuera = 0;
        for (unsigned vez = 0; vez < 12; ++vez) {
            SCOPED_TRACE(vez);
            klb_srand(semilla + vez);
            copa.Reiniciar(0);
            ASSERT_TRUE(copa.EstaLista());
            const bool estaba = copa.EsParticipante(humano);
            fuera += estaba ? 0 : 1;
            Dia(copa, CNXDate(1, 9, 2000));
            EXPECT_EQ(copa.GetFase(), 1);
            ASSERT_EQ(copa.GetNumEquipos(), 32);
            EXPECT_TRUE(copa.EsParticipante(humano));
            EXPECT_GE(copa.EquiposRonda(1).Buscar(humano), 0);
            comprobar(estaba);
            const std::set<uint16_t> distintos(copa.EquiposRonda(1).begin(), copa.EquiposRonda(1).end());
            EXPECT_EQ(distintos.size(), 32u);
            EXPECT_EQ(distintos.count(0), 0u);
        }
        EXPECT_GT(fuera, 0) << "some draws left the club out before the first round's draw";
    }

    // A final table of a cup's first division that opens with the cup's finalists, the other clubs
    // of `equipos` after them in their order.
    template <class Equipos>
    static CListaIdsEquipo FinalistasPrimero(CCopaNacional& copa, const Equipos& equipos)
    {
        const uint16_t campeon = copa.GetCampeon(), sub = copa.GetSubcampeon();
        CListaIdsEquipo t;
        t.Anadir(campeon);
        t.Anadir(sub);
        for (uint16_t x : equipos)
            if (x != campeon && x != sub)
                t.Anadir(x);
        return t;
    }
    // A national cup whose finalists both took their first division's Champions League places:
    // its day `dia` sets the play-off for its European place on the day after, between the beaten
    // semi-finalists in their order in the semi-finals, and that day is its last; `comprobar`
    // (play-off, its day) checks what is the cup's own. Won by the away side, the place is its.
    template <class Fn>
    void ComprobarDesempateDeSemifinalistas(CCopaNacional& copa, const CNXDate& dia, Fn comprobar)
    {
        const uint16_t campeon = copa.GetCampeon(), sub = copa.GetSubcampeon();
        *CContextoJuego::m_pFechaActual = dia;
        copa.ProcesarFecha(dia, true);
        ASSERT_NE(copa.GetDesempate(), nullptr);
        CNXDate manana = dia;
        manana.DiaSiguiente();
        EXPECT_EQ(copa.GetFechaDesempate(), manana);
        uint16_t semis[2] = {};
        int n = 0;
        for (uint16_t x : copa.EquiposRonda(4))
            if (x != campeon && x != sub && n < 2)
                semis[n++] = x;
        EXPECT_EQ(copa.GetDesempate()->m_nLocal, semis[0]);
        EXPECT_EQ(copa.GetDesempate()->m_nVisitante, semis[1]);
        comprobar(*copa.GetDesempate(), manana);
        CNXDate ultima;
        EXPECT_EQ(copa.GetUltimaFecha(ultima), manana);
        Dia(copa, manana, [&] { copa.GetDesempate()->m_nGolesVisitante = 3; });
        EXPECT_EQ(copa.GetPlazaEuropa(), semis[1]);
    }

    // The two deciders a first division sets up when every club ends level: the title decider in
    // slot `titulo` between the final table's first two, and the relegation decider in slot
    // `descenso` with the table's place `descensoLocal` at home to the place above it.
    struct CDesempatesIgualados {
        int titulo, descenso, descensoLocal;
        CNXDate despues, reserva;  // the day after the last matchday, the reserve date
        uint16_t sedes[2];         // the grounds big enough for a decider
        uint32_t semilla;
        CPartido* pTitulo = nullptr;
        CPartido* pDescenso = nullptr;
        bool preparado = false;    // what preparing `despues` answered
    };
    // Prepares `d.despues` on the league `l`, whose final table `t` has every club level: both
    // deciders are set up for the reserve date at one of the grounds `d.sedes`, neither side's own,
    // with extra time and penalties. A decider missing is a fatal failure.
    template <class Liga>
    void PrepararDesempatesIgualados(Liga& l, const CListaIdsEquipo& t, CDesempatesIgualados& d)
    {
        klb_srand(d.semilla);
        *CContextoJuego::m_pFechaActual = d.despues;
        d.preparado = l.ProcesarFecha(d.despues, true);
        d.pTitulo = l.Desempate(d.titulo).m_pPartido;
        d.pDescenso = l.Desempate(d.descenso).m_pPartido;
        ASSERT_NE(d.pTitulo, nullptr);
        ASSERT_NE(d.pDescenso, nullptr);
        EXPECT_EQ(d.pTitulo->m_nLocal, t[0]);
        EXPECT_EQ(d.pTitulo->m_nVisitante, t[1]);
        EXPECT_EQ(d.pDescenso->m_nLocal, t[d.descensoLocal]) << "the lower club at home";
        EXPECT_EQ(d.pDescenso->m_nVisitante, t[d.descensoLocal - 1]);
        for (int i : {d.titulo, d.descenso}) {
            const CPartido* p = l.Desempate(i).m_pPartido;
            EXPECT_EQ(l.Desempate(i).m_Fecha, d.reserva) << i;
            EXPECT_TRUE(p->m_nEstadio == d.sedes[0] || p->m_nEstadio == d.sedes[1]) << p->m_nEstadio;
            EXPECT_NE(p->m_nEstadio, p->m_nLocal);
            EXPECT_NE(p->m_nEstadio, p->m_nVisitante);
            EXPECT_TRUE(p->m_bProrroga && p->m_bPenaltis);
        }
    }
    // The reserve date of those deciders played with both away sides winning (`antesDeJugar` runs
    // between the passes, before the goals are written): the title decider's visitor is champion,
    // its home club runner-up.
    template <class Liga, class Fn>
    void GananLosVisitantes(Liga& l, const CDesempatesIgualados& d, Fn antesDeJugar)
    {
        const uint16_t local = d.pTitulo->m_nLocal, visitante = d.pTitulo->m_nVisitante;
        EXPECT_TRUE(Dia(l, d.reserva, [&] {
            antesDeJugar();
            d.pTitulo->m_nGolesVisitante = 2;
            d.pDescenso->m_nGolesVisitante = 1;
        }));
        EXPECT_EQ(l.GetCampeon(), visitante);
        EXPECT_EQ(l.GetSubcampeon(), local);
    }
    template <class Liga>
    void GananLosVisitantes(Liga& l, const CDesempatesIgualados& d)
    {
        GananLosVisitantes(l, d, [] {});
    }

    CPaisesPrueba m_paises;
};

// The base of one country's league tests: a game with the foreign leagues on and `kNumPaises`
// countries, in which the clubs a test lists stand as hand-made teams of the country `kPais`.
template <int kPais, int kNumPaises = 60>
class PruebaClubesDePais : public PruebaLigaPais {
protected:
    void SetUp() override
    {
        PruebaLigaPais::SetUp();
        SetOpcion(8, true);
        m_paises.m_nNumPaises = kNumPaises;
    }
    // A club of the country with a name that sorts by id ("CLUB 401" ...).
    CFuenteEquiposPrueba::CDatos& Club(uint16_t id, int32_t aforo = 20000) { return ClubDePais(id, kPais, aforo); }
    // Every club of each list, in order.
    template <class... Listas>
    void Clubes(const Listas&... listas)
    {
        auto anadir = [this](const auto& lista) {
            for (uint16_t t : lista)
                Club(t);
        };
        (anadir(listas), ...);
    }
    // The country's clubs, in the order they were made.
    const std::vector<uint16_t>& ClubesDelPais() { return m_paises.m_clubes[kPais]; }
};

// The interest the prepare pass of a matchday's date gives its matches in a league of 34
// matchdays: 75 up to matchday 22, 85 from 23, 95 on the last, the day's changes marked (0x50).
// The first `partidos` matches of each matchday tried are checked, each also by `comprobar`.
template <class Liga, class Fn>
void ComprobarInteresPorJornada(Liga& l, int partidos, Fn comprobar)
{
    struct {
        int jornada;
        int32_t interes;
    } casos[] = {{0, 75}, {21, 75}, {22, 85}, {32, 85}, {33, 95}};
    for (const auto& c : casos) {
        const CNXDate fecha = *l.FechaPartido(c.jornada, 0);
        *CContextoJuego::m_pFechaActual = fecha;
        CContextoJuego::m_nCambiosDia = 0;
        EXPECT_TRUE(l.ProcesarFecha(fecha, true)) << c.jornada;
        for (int i = 0; i < partidos; ++i) {
            EXPECT_EQ(l.Partido(c.jornada, i)->m_anTaquilla[0], c.interes) << c.jornada << " " << i;
            comprobar(*l.Partido(c.jornada, i));
        }
        EXPECT_EQ(CContextoJuego::m_nCambiosDia & 0x50u, 0x50u) << c.jornada;
    }
}

// A division's three relegated clubs and its three promoted, as it gives them (0 where none is).
inline std::vector<uint16_t> DescendidosLiga(CLigaBase& l)
{
    uint16_t a, b, c;
    l.GetDescendidosLiga(a, b, c);
    return {a, b, c};
}

inline std::vector<uint16_t> AscendidosLiga(CLigaBase& l)
{
    uint16_t a, b, c;
    l.GetAscendidosLiga(a, b, c);
    return {a, b, c};
}

// Sets the board-objective level of a club's team record.
inline void PonerNivel(uint16_t equipo, int nivel)
{
    CContextoJuego::m_pListaEquipos->GetEquipo(equipo)->m_nNivel = static_cast<uint32_t>(nivel);
}

// One case of a board objective: the club at that place of the league's order (0 first), given
// that level, meets its objective or not and stays within its margin (not failed) or not.
struct CCasoObjetivo {
    int nivel, posicion;
    bool cumplido, aceptable;
};

template <class Liga>
void ComprobarObjetivos(Liga& liga, const std::vector<CCasoObjetivo>& casos)
{
    for (const CCasoObjetivo& c : casos) {
        const uint16_t t = liga.m_aOrden[c.posicion];
        PonerNivel(t, c.nivel);
        EXPECT_EQ(liga.ObjetivoCumplido(t), c.cumplido) << c.nivel << " " << c.posicion;
        EXPECT_EQ(liga.ObjetivoFallado(t), !c.aceptable) << c.nivel << " " << c.posicion;
    }
}

// The same for a league that answers whether a club's place is acceptable (within the margin of
// its level): the club is `equipo(posicion)`; `que` goes before the case in a failure.
template <class Liga, class FnEquipo>
void ComprobarObjetivosAceptables(Liga& liga, const std::vector<CCasoObjetivo>& casos, FnEquipo equipo,
                                  const char* que = "")
{
    for (const CCasoObjetivo& c : casos) {
        const uint16_t t = equipo(c.posicion);
        PonerNivel(t, c.nivel);
        EXPECT_EQ(liga.ObjetivoCumplido(t), c.cumplido) << que << c.nivel << " " << c.posicion;
        EXPECT_EQ(liga.ObjetivoAceptable(t), c.aceptable) << que << c.nivel << " " << c.posicion;
    }
}

// One case of a league's expectation: the club at that place of the clubs' list, given that
// level, and the points it expects.
struct CCasoExpectativa {
    int posicion, nivel, puntos;
};

template <class Liga>
void ComprobarExpectativas(Liga& liga, const uint16_t* equipos, const std::vector<CCasoExpectativa>& casos)
{
    for (const CCasoExpectativa& c : casos)
        EXPECT_EQ(liga.GetExpectativa(equipos[c.posicion], c.nivel), c.puntos) << c.posicion << " " << c.nivel;
}

// One case of a board's percentage: the level it gives in the first and in the second division.
struct CCasoPorcentaje {
    int p, primera, segunda;
};

template <class Primera, class Segunda>
void ComprobarNivelesPorPorcentaje(Primera& primera, Segunda& segunda, const std::vector<CCasoPorcentaje>& casos)
{
    for (const CCasoPorcentaje& c : casos) {
        EXPECT_EQ(primera.GetNivelPorPorcentaje(c.p), c.primera) << c.p;
        EXPECT_EQ(segunda.GetNivelPorPorcentaje(c.p), c.segunda) << c.p;
    }
}

// The league's own update record at `disco`, cut `corte` bytes short, is refused: the answer is
// false, the file stays on disk and the league keeps its state (its first result set to 5 for it).
template <class Liga>
void ComprobarActualizacionCortada(Liga& liga, const std::filesystem::path& disco, const std::filesystem::path& carpeta,
                                   size_t corte)
{
    std::vector<uint8_t> roto = RegistroEnBytes(liga, carpeta, "cortado.bin");
    roto.resize(roto.size() - corte);
    EscribirBytesEn(disco, roto);
    liga.Partido(0, 0)->m_nGolesLocal = 5;
    const std::vector<uint8_t> conCinco = RegistroEnBytes(liga, carpeta, "cinco.bin");
    EXPECT_FALSE(liga.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    EXPECT_EQ(RegistroEnBytes(liga, carpeta, "cinco2.bin"), conCinco);
}

// The competition reads `bytes`, written to a file of the game folder behind three other bytes,
// from just after those: whether it took them, and where it left the file (-1 when the file did
// not open).
inline bool CargarTrasPrefijo(CCompeticion& c, const std::filesystem::path& carpeta, const std::vector<uint8_t>& bytes,
                              int32_t& posicion)
{
    std::vector<uint8_t> conPrefijo = {1, 2, 3};
    conPrefijo.insert(conPrefijo.end(), bytes.begin(), bytes.end());
    EscribirBytesEn(carpeta / "malo.bin", conPrefijo);
    posicion = -1;
    CNXReadBinaryFile f;
    if (!f.OpenEx("malo.bin")) {
        ADD_FAILURE() << "malo.bin did not open";
        return false;
    }
    f.Seek(3);
    const bool leido = c.Cargar(f);
    posicion = f.GetPosition();
    return leido;
}
