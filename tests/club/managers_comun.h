// Shared fixture of the human-manager tests: a game context with the club
// model installed, three clubs (ids 100, 200, 300, each with its own stadium)
// and an empty manager list; helpers that give a club to a manager and
// stream records through memory.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "comun/enlaces_competiciones_guardados.h"
#include "comun/lista_cargada.h"
#include "club/instalarclub.h"
#include "competicion_prueba.h"
#include "core/contexto.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/flujomemoria.h"
#include "core/humanoequipo.h"
#include "core/opciones.h"
#include "lector_prueba.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/crt.h"

class CPruebaManagers : public ::testing::Test {
protected:
    static constexpr uint32_t kIds[3] = {100, 200, 300};

    void SetUp() override
    {
        CrearContextoJuego();
        InstalarClub();
        // The team records ask the competitions through installed answers;
        // the fixture installs the game's and puts back what it found.
        m_Enlaces.emplace();
        InstalarEnlaceCompeticiones();
        klb_srand(1);
        *CContextoJuego::m_pFechaActual = CNXDate(3, 7, 2000);
        // A plain game: not the coach-only mode (tests turn on what they need).
        Opcion(OPCION_MODO_ENTRENADOR, false);
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.m_aEquipos.SetSize(3);
        for (int i = 0; i < 3; ++i) {
            m_aEstadios[i].m_nId = kIds[i];
            m_aEstadios[i].m_nAforo = 30000;
            CEquipo& e = equipos.m_aEquipos[i];
            e.m_nId = kIds[i];
            e.m_nNivel = 2;
            e.m_nPais = 22;
            e.m_nCompeticion = CEquipo::kSinCompeticion;
            e.m_fPresupuesto = 1000000000.0f;
            e.m_dPresupuesto = 1000000000.0;
            e.m_pEstadio = &m_aEstadios[i];
        }
    }
    void TearDown() override
    {
        if (CContextoJuego::m_pListaCompeticiones)
            CContextoJuego::m_pListaCompeticiones->LiberarListas();
        DestruirContextoJuego();
        m_Enlaces.reset();
    }

    static CListaManagers& Managers() { return *CContextoJuego::m_pListaManagers; }
    static CEquipo& Equipo(int i) { return *CContextoJuego::m_pListaEquipos->GetEquipo(kIds[i]); }
    static void Opcion(int n, bool valor) { CContextoJuego::m_pOpciones->SetOpcion(n, valor ? 1 : 0); }

    // Appends a manager with that name; with a club index (0..2) his club
    // gets a plain office storing the manager's position.
    static CManager& NuevoManager(const char* nombre, int club = -1)
    {
        CManager* m = Managers().Add();
        std::snprintf(m->m_szNombre, sizeof m->m_szNombre, "%s", nombre);
        if (club >= 0) {
            m->m_nEquipo = kIds[club];
            delete Equipo(club).m_pOficina;
            Equipo(club).m_pOficina = new CHumanoEquipo();
            Equipo(club).m_pOficina->m_nIndiceManager = static_cast<uint32_t>(Managers().GetNum() - 1);
        }
        return *m;
    }
    // No managers, and no office at any of the three clubs: each case of a table starts so.
    static void SinManagers()
    {
        Managers().RemoveAll();
        for (int k = 0; k < 3; ++k) {
            delete Equipo(k).m_pOficina;
            Equipo(k).m_pOficina = nullptr;
        }
    }
    // The index stored by a club's office, or -1 without one.
    static int IndiceOficina(int club)
    {
        const CHumanoEquipo* o = Equipo(club).m_pOficina;
        return o ? static_cast<int>(o->m_nIndiceManager) : -1;
    }

    CEstadio m_aEstadios[3]{};
    std::optional<CEnlacesCompeticionesGuardados> m_Enlaces;
};

// The bytes a record writes with its own writer.
template <class R, class... A>
std::vector<uint8_t> BytesDe(const R& r, A... args)
{
    CFlujoMemoria f;
    EXPECT_TRUE(r.Escribir(f, args...));
    return f.Bytes();
}

// A competition whose per-team answers a manager test sets.
class CCompeticionManagers : public CCompeticionClub {
public:
    struct CDatos {
        int jugados = 0, ganados = 0, empatados = 0, perdidos = 0, favor = 0, contra = 0, nivel = 0;
    };

    CCompeticionManagers(int32_t id, bool liga) : CCompeticionClub(id, liga) {}

    std::map<uint32_t, CDatos> m_aEquipos;  // entrants and their answers
    uint16_t m_nCampeon = 0;
    CNXDate m_Primera{1, 9, 2000};
    bool m_bObjetivoFallado = false;
    bool m_bObjetivoCumplido = true;

    bool EsParticipante(uint32_t e) override { return m_aEquipos.count(e) != 0; }
    uint16_t GetCampeon() override { return m_nCampeon; }
    CNXDate& GetPrimeraFecha(CNXDate& f) override { return f = m_Primera; }
    bool ObjetivoFallado(uint32_t) override { return m_bObjetivoFallado; }
    bool ObjetivoCumplido(uint32_t) override { return m_bObjetivoCumplido; }
    int GetNivelObjetivo(uint32_t e) override { return Datos(e).nivel; }
    int GetPartidosJugados(uint32_t e) override { return Datos(e).jugados; }
    int GetPartidosGanados(uint32_t e) override { return Datos(e).ganados; }
    int GetPartidosEmpatados(uint32_t e) override { return Datos(e).empatados; }
    int GetPartidosPerdidos(uint32_t e) override { return Datos(e).perdidos; }
    int GetGolesFavor(uint32_t e) override { return Datos(e).favor; }
    int GetGolesContra(uint32_t e) override { return Datos(e).contra; }
    int GetPuestoActual(uint32_t e) override { return GetPosicion(e); }

    // Joins the context's competition list (not owned: the fixture's tear-down
    // only frees the list's arrays).
    void Anadir()
    {
        AnadirCargada(*this);
    }

private:
    CDatos Datos(uint32_t e) const
    {
        auto it = m_aEquipos.find(e);
        return it == m_aEquipos.end() ? CDatos{} : it->second;
    }
};
