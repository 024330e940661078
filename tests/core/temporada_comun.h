// Shared fixture of the team and player season tests: a game context with a
// team table and a player table filled by hand, hand-made competitions that
// answer the team steps' questions, and a club office that records what the
// steps ask of it.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "comun/enlaces_competiciones_guardados.h"
#include "comun/jugador_prueba.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/enlaceequipo.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/estadioequipo.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/partido.h"
#include "db_comun.h"

// A club office that records notices, fines, requirements and bookings.
class COficinaPrueba : public CHumanoEquipo {
public:
    // Runs parallel to m_aCompletos: both grow and shrink together, so index i names the same
    // notice in each.
    std::vector<uint32_t> m_aAvisos;        // kinds filed, in order
    std::vector<CNXAviso> m_aCompletos;     // the same notices
    std::vector<float> m_aMultas;
    // Bits only accumulate here; the office never clears them, so a test that looks at a second
    // step must zero the field itself.
    uint32_t m_nRequisitos = 0;
    std::vector<float> m_aPrimasJugador;
    std::vector<float> m_aPrimasPartido;
    std::vector<float> m_aTaquillas;
    std::map<uint32_t, int> m_aPartidos;    // matches per competition
    // ActualizarCatering hands this back unchanged, so a test picks the catering answer by setting
    // it beforehand.
    int m_nCatering = -1;
    double m_aSaldos[52] = {};
    double m_aMinimos[52] = {};
    // Owned by the office and deleted with it, so each slot needs its own heap object or null.
    CEmpleado* m_apEmpleados[11] = {};

    ~COficinaPrueba() override
    {
        for (CEmpleado* e : m_apEmpleados)
            delete e;
    }
    void RecibirAviso(const CNXAviso& aviso) override
    {
        m_aAvisos.push_back(aviso.m_nTipo);
        m_aCompletos.push_back(aviso);
    }
    void QuitarAvisosTipo(uint32_t tipo) override
    {
        // Walks backwards so that an erase never shifts an entry still to be visited. The test
        // reads i before lowering it, so the body sees size - 1 down to 0 and an empty list is
        // never entered. Removing 1104 from {1104, 1107, 1104} erases index 2, keeps 1 and erases
        // 0, leaving {1107}.
        for (std::size_t i = m_aAvisos.size(); i-- > 0;)
            if (m_aAvisos[i] == tipo) {
                m_aAvisos.erase(m_aAvisos.begin() + static_cast<long>(i));
                m_aCompletos.erase(m_aCompletos.begin() + static_cast<long>(i));
            }
    }
    CEmpleado* GetEmpleado(int tipo) const override { return tipo >= 0 && tipo < 11 ? m_apEmpleados[tipo] : nullptr; }
    // An index outside 0 to 51 reads as zero here and in the minimum below, and SetSaldoMinimo
    // drops a write to one.
    double GetSaldoApertura(int i) const override { return i >= 0 && i < 52 ? m_aSaldos[i] : 0.0; }
    double GetSaldoMinimo(int i) const override { return i >= 0 && i < 52 ? m_aMinimos[i] : 0.0; }
    void SetSaldoMinimo(int i, double v) override
    {
        if (i >= 0 && i < 52)
            m_aMinimos[i] = v;
    }
    int GetPartidosCompeticion(uint32_t c) const override
    {
        // Looks up with find because the method is const, and so that asking about a competition
        // adds no entry for it.
        auto it = m_aPartidos.find(c);
        return it == m_aPartidos.end() ? 0 : it->second;
    }
    // A competition not seen before starts at 0 in the map, so its first match makes the count 1.
    void ContarPartidoCompeticion(uint32_t c) override { ++m_aPartidos[c]; }
    void PagarMulta(float importe) override { m_aMultas.push_back(importe); }
    void MarcarRequisito(uint32_t bits) override { m_nRequisitos |= bits; }
    void AnotarPrimaJugador(float importe) override { m_aPrimasJugador.push_back(importe); }
    void AnotarPrimaPartido(float importe, uint32_t, uint32_t) override { m_aPrimasPartido.push_back(importe); }
    void AnotarTaquilla(uint32_t, float importe, uint32_t, uint32_t) override { m_aTaquillas.push_back(importe); }
    int ActualizarCatering(CEquipo&) override { return m_nCatering; }

    // Counts the notices still filed, so those withdrawn by QuitarAvisosTipo no longer show.
    int Cuenta(uint32_t tipo) const
    {
        int n = 0;
        for (uint32_t t : m_aAvisos)
            n += t == tipo ? 1 : 0;
        return n;
    }
};

// A hand-made competition: id, league flag, country, entrants, descriptor
// level, line-up foreign limit, positions and dates.
struct CompeticionPrueba {
    uint32_t id = 0;
    bool liga = false;
    uint16_t pais = 0;
    std::vector<uint32_t> equipos;
    // The descriptor link answers this value as it is, while the level-by-percentage link answers
    // one less: 1 here gives 0 there.
    int nivel = 1;
    // Answers both the line-up limit and the squad limit; the two can't differ in a test.
    int limite = 0xFFFF;
    bool principal = false;
    // Read with operator[], so asking about a team not listed here adds it at position 0, the top.
    // List each team whose place matters.
    std::map<uint32_t, int> posiciones;     // team -> position (0 top)
    std::map<uint32_t, int> puntos;         // team -> points up to any matchday
    int valorResultado = 0;
    CNXDate primera, ultima;
};

// A competition with the given answers and the rest at their defaults.
inline CompeticionPrueba Comp(uint32_t id, bool liga, uint16_t pais, std::vector<uint32_t> equipos = {}, int nivel = 1,
                              int limite = 0xFFFF, bool principal = false)
{
    // Positions, points, result value and dates keep their defaults; a test fills them through
    // Datos once the list is installed.
    CompeticionPrueba c;
    c.id = id;
    c.liga = liga;
    c.pais = pais;
    c.equipos = std::move(equipos);
    c.nivel = nivel;
    c.limite = limite;
    c.principal = principal;
    return c;
}

// Competitions here are never real objects. A CCompeticion* is a position in m_aCompeticiones plus
// one, and the links replaced in SetUp turn it back into its data through De. Code under test may
// pass such a pointer to the links but must not dereference it.
class PruebaTemporada : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        // Built before any link is replaced below and destroyed in TearDown, so it spans the whole
        // time the test's links are in place.
        m_Enlaces.emplace();
        // The lambdas below capture nothing, so they reach this test's data through a static
        // pointer. It points at the vector itself, so it stays good when Competiciones assigns new
        // contents.
        s_pCompeticiones = &m_aCompeticiones;
        CEnlaceCompeticiones& e = EnlaceCompeticiones();
        // Comes before the single assignments, which therefore win for any link set by both.
        EnlazarCompeticionesFalsas<&De>(e);
        e.m_pNivelPorPorcentaje = [](CCompeticion* c, int) { return De(c).nivel - 1; };
        e.m_pPosicion = [](CCompeticion* c, uint32_t equipo) { return De(c).posiciones[equipo]; };
        e.m_pEsPaisExtranjero = [](CCompeticion* c, uint32_t pais) { return pais != De(c).pais; };
        e.m_pNombre = [](CCompeticion*) { return "Liga de prueba"; };
        e.m_pFechas = [](CCompeticion* c, CNXDate& primera, CNXDate& ultima) {
            primera = De(c).primera;
            ultima = De(c).ultima;
        };
        CEnlaceCompeticionesEquipo& q = EnlaceCompeticionesEquipo();
        q.m_pLimiteAlineacion = [](CCompeticion* c) { return De(c).limite; };
        q.m_pLimitePlantilla = [](CCompeticion* c) { return De(c).limite; };
        q.m_pEsLigaPrincipal = [](CCompeticion* c) { return De(c).principal; };
        q.m_pNivelDescriptor = [](CCompeticion* c) { return De(c).nivel; };
        q.m_pNumEquipos = [](CCompeticion* c) { return static_cast<int>(De(c).equipos.size()); };
        q.m_pNumEquiposGrupo = [](CCompeticion* c, int) { return static_cast<int>(De(c).equipos.size()); };
        q.m_pGrupoDeEquipo = [](CCompeticion*, uint32_t) { return 0; };
        q.m_pValorResultado = [](CCompeticion* c, int, int, uint32_t) { return De(c).valorResultado; };
        q.m_pPosicionEnJornada = [](CCompeticion* c, uint32_t equipo, int) { return De(c).posiciones[equipo]; };
        q.m_pLiderEnJornada = [](CCompeticion* c, int, int) -> uint32_t {
            // The map runs in ascending team id, so if 10 and 20 both stand at position 0 the
            // leader is 10. With nobody at 0 the answer is 0. Group and matchday play no part.
            for (const auto& [equipo, posicion] : De(c).posiciones)
                if (posicion == 0)
                    return equipo;
            return 0;
        };
        q.m_pPuntosEnJornada = [](CCompeticion* c, int, uint32_t equipo, int) { return De(c).puntos[equipo]; };
    }
    void TearDown() override
    {
        // The entries are small integers cast to pointers, so they are taken out before the base
        // class tears down the context.
        if (CContextoJuego::m_pListaCompeticiones)
            CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.RemoveAll();
        m_Enlaces.reset();
        // Puts the team links back to their defaults, so that links set by one test don't reach
        // the next.
        EnlaceEquipo() = CEnlaceEquipo();
        // The current match is a member of this fixture and dies with it, so the global pointer
        // must not outlive the test.
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_pCompeticionActual = nullptr;
        PruebaBD::TearDown();
    }

    // The hand-made competitions, put into the context's list in this order.
    void Competiciones(std::vector<CompeticionPrueba> competiciones)
    {
        // Replaces the earlier list, so competition pointers and Datos references taken before
        // this call no longer count; call Actual again afterwards.
        m_aCompeticiones = std::move(competiciones);
        CLista<CCompeticion*>& lista = CContextoJuego::m_pListaCompeticiones->m_aCompeticiones;
        lista.RemoveAll();
        // Starts at 1 so that the first competition is not a null pointer: three competitions
        // become 1, 2 and 3.
        for (std::size_t i = 0; i < m_aCompeticiones.size(); ++i)
            lista.Anadir(reinterpret_cast<CCompeticion*>(i + 1));
    }
    CCompeticion* Competicion(uint32_t id) { return BuscarCompeticionPorId(id); }
    // Returns the live entry, so changes show in the links' next answers. An unknown id gives the
    // first competition, and with no competitions at all at(0) throws.
    CompeticionPrueba& Datos(uint32_t id)
    {
        for (CompeticionPrueba& c : m_aCompeticiones)
            if (c.id == id)
                return c;
        return m_aCompeticiones.at(0);
    }
    // Makes a competition the one being processed.
    void Actual(uint32_t id) { CContextoJuego::m_pCompeticionActual = Competicion(id); }

    // The team table holds these teams (ascending ids), each with a name.
    void Equipos(std::initializer_list<uint32_t> ids)
    {
        // Resizes the table in place, so call this before E, Jugador or Oficina, which look teams
        // up in it.
        CLista<CEquipo>& tabla = CContextoJuego::m_pListaEquipos->m_aEquipos;
        tabla.SetSize(static_cast<int>(ids.size()));
        int i = 0;
        for (uint32_t id : ids) {
            CEquipo& e = tabla[i++];
            e.Iniciar(id);
            e.AsignarNombres("Equipo", "Eq");
            e.m_aTacticas.SetSize(1);
        }
    }
    // Dereferences the lookup directly, so the id must be one given to Equipos.
    CEquipo& E(uint32_t id) { return *CContextoJuego::m_pListaEquipos->GetEquipo(id); }

    // A player of a team (the player table owns him): demarcation, first
    // position, the four basic skills all at `media`, nationality 22.
    CJugador* Jugador(uint32_t equipo, int demarcacion, int posicion, int media)
    {
        CJugador* j = NuevoJugadorMedia(media, demarcacion, posicion);
        j->m_nForma = 70;
        j->m_nForma2 = 99;
        j->m_nHueco = CJugador::kSinHueco;
        j->m_FechaNacimiento = CNXDate(1, 1, 1975);
        j->m_nEquipo = static_cast<uint16_t>(equipo);
        // The contract names the same club as the player does; a test that moves him by hand has
        // both to change.
        j->m_Contrato.m_nEquipo = static_cast<uint16_t>(equipo);
        j->m_Contrato.m_nAnos = j->m_Contrato.m_nAnosRestantes = 3;
        CContextoJuego::m_pListaJugadores->Insertar(j);
        // Team 0 makes a player without a club: he is in the player table but in no squad.
        // Otherwise the squad lists the same pointer that the table owns.
        if (equipo != 0)
            E(equipo).m_aPlantilla.Anadir(j);
        return j;
    }

    // Gives the team a recording office (and a modular stadium); returns it.
    COficinaPrueba& Oficina(uint32_t equipo)
    {
        CEquipo& e = E(equipo);
        auto* o = new COficinaPrueba();
        o->m_nIndiceManager = 0;
        // The team keeps a single office, so a second call for the same team destroys the first
        // one and any reference to it.
        delete e.m_pOficina;
        e.m_pOficina = o;
        if (!e.m_pEstadioEquipo)
            e.m_pEstadioEquipo = new CEstadioEquipo();
        // Only the first office adds a manager. After Oficina(10) and then Oficina(20), both
        // offices carry index 0 and that manager's team is still 10.
        if (CContextoJuego::m_pListaManagers->GetNum() == 0)
            CContextoJuego::m_pListaManagers->Add()->m_nEquipo = equipo;
        return *o;
    }

    // Gives the team a stadium record of its own (id = team id + 100).
    void Estadio(uint32_t equipo, uint32_t aforo)
    {
        auto s = std::make_unique<CEstadio>();
        s->m_nId = equipo + 100;
        s->m_nAforo = aforo;
        // The team gets a plain pointer while m_aEstadios owns the record. Growth of that vector
        // moves the owners, not the stadiums, so earlier teams' pointers stay valid.
        E(equipo).m_pEstadio = s.get();
        m_aEstadios.push_back(std::move(s));
    }

    // A current match between two teams with a score, at the home side's stadium.
    CPartido& Partido(uint32_t local, uint32_t visitante, int golesLocal, int golesVisitante)
    {
        // There is one match per fixture: a second call resets it, and a reference from the first
        // call then shows the new match.
        m_Partido = CPartido();
        m_Partido.m_nLocal = static_cast<uint16_t>(local);
        m_Partido.m_nVisitante = static_cast<uint16_t>(visitante);
        m_Partido.m_nGolesLocal = static_cast<uint8_t>(golesLocal);
        m_Partido.m_nGolesVisitante = static_cast<uint8_t>(golesVisitante);
        m_Partido.m_nSuplentes = 5;
        m_Partido.m_bJugado = 1;
        // Read once at this point, so give the home team its stadium before calling. Only the home
        // side has to be in the team table.
        m_Partido.m_nEstadio = static_cast<uint16_t>(E(local).GetIdEstadio());
        CContextoJuego::m_pPartidoActual = &m_Partido;
        return m_Partido;
    }

    static CompeticionPrueba& De(CCompeticion* c)
    {
        // Undoes the plus one of Competiciones: pointer 1 is element 0. There is no range check,
        // so only pointers from the current list may come here.
        return (*s_pCompeticiones)[static_cast<std::size_t>(reinterpret_cast<uintptr_t>(c) - 1)];
    }

    std::vector<CompeticionPrueba> m_aCompeticiones;
    std::vector<std::unique_ptr<CEstadio>> m_aEstadios;
    CPartido m_Partido;
    std::optional<CEnlacesCompeticionesGuardados> m_Enlaces;
    static inline std::vector<CompeticionPrueba>* s_pCompeticiones = nullptr;
};
