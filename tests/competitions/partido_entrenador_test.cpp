// The coaches' judgement after a match reads each squad's mean value: the value a club's own
// post-match step works out for its coach, and that the other club's coach then reads as his
// rival's, is the one a walk of the squad finds at that time. A table of matches played with the
// values noted leaves the same coaches, records, squads and generator state as the same table with
// every value worked out by its own walk, with the team record's own step run by match play or
// installed; an installed step that does more (here it changes the home club's players before the
// away club's step) is not given the noted value.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "competitions/enlacepartido.h"
#include "core/cargabasedatos.h"
#include "core/entrenador.h"
#include "core/humanoequipo.h"
#include "partido_comun.h"
#include "platform/win/crtestado.h"
#include "comun/mundo_prueba.h"
#include "comun/prueba_mundo_pequeno.h"

namespace {

// The team's own post-match step, and before the away club's the home club's players out of form.
void PasoQueHaceMas(CEquipo* equipo)
{
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    if (p && equipo->m_nId == p->m_nVisitante)
        if (CEquipo* local = CContextoJuego::m_pListaEquipos->GetEquipo(p->m_nLocal))
            for (CJugador* j : local->m_aPlantilla)
                j->m_nForma = static_cast<uint8_t>(j->m_nForma / 2);
    equipo->ProcesarResultado();
}

class ValorMedioDelEntrenador : public PruebaMundoPequeno {
protected:
    void TearDown() override
    {
        CValoresMediosTrasPartido::SetAnotar(true);
        EnlacePartido().m_pProcesarResultado = nullptr;
        PruebaMundoPequeno::TearDown();
    }

    // A club's coach as the judgement leaves him, and the squad the players' step left.
    static void Anotar(const CEquipo& club, std::vector<uint32_t>& salida)
    {
        const CEntrenador* c = club.m_pEntrenador;
        salida.push_back(c ? c->m_nId : 0);
        if (c) {
            uint32_t bits = 0;
            std::memcpy(&bits, &c->m_fPuntuacion, sizeof bits);
            salida.push_back(bits);
            salida.push_back(c->m_nPartidos);
            salida.push_back(c->m_bAviso);
        }
        salida.push_back(static_cast<uint32_t>(club.GetValorMedio()));
        for (const CJugador* j : club.m_aPlantilla) {
            salida.push_back(j->m_nAnimo4);
            salida.push_back(j->m_nEstado);
        }
    }

    // The world loaded afresh and a table of matches played from one seed, in coach mode. Per
    // match: both clubs' coaches and squads, the record and the generator's state.
    std::vector<std::vector<uint32_t>> JugarTabla(bool anotados, void (*paso)(CEquipo*) = nullptr)
    {
        EnlacePartido().m_pProcesarResultado = paso;
        DestruirContextoJuego();
        CrearContextoJuego();
        CContextoJuego::m_bMostrarPartidos = 0;
        EXPECT_TRUE(CargarBaseDatos());
        SetOpcion(OPCION_MODO_ENTRENADOR, true);
        const std::vector<CEquipo*> clubes = partido::ClubesQueJuegan(true);
        EXPECT_GE(clubes.size(), 8u);
        CValoresMediosTrasPartido::SetAnotar(anotados);
        klb_srand(7331);
        m_nCambios = 0;
        std::vector<std::vector<uint32_t>> tabla;
        for (int i = 0; i < kPartidos; ++i) {
            const auto [local, visitante] = partido::ParejaTabla(clubes, i, 5, 1);
            CPartido p = partido::PartidoEnCasa(*local, *visitante);
            p.m_bProrroga = p.m_bPenaltis = i % 3 == 0;
            // Now and then a human-managed club, at home or away: his own step is the office's.
            CEquipo* humano = i % 11 == 4 ? local : (i % 11 == 9 ? visitante : nullptr);
            if (humano)
                humano->m_pOficina = new CHumanoEquipo();
            const CEntrenador* antes[2] = {local->m_pEntrenador, visitante->m_pEntrenador};
            p.Jugar(true, false);
            m_nCambios += (local->m_pEntrenador != antes[0]) + (visitante->m_pEntrenador != antes[1]);
            if (humano) {
                delete humano->m_pOficina;
                humano->m_pOficina = nullptr;
            }
            std::vector<uint32_t> fila;
            Anotar(*local, fila);
            Anotar(*visitante, fila);
            for (uint8_t b : partido::Bytes(p))
                fila.push_back(b);
            fila.push_back(klb_rand_estado());
            tabla.push_back(fila);
        }
        CValoresMediosTrasPartido::SetAnotar(true);
        EnlacePartido().m_pProcesarResultado = nullptr;
        return tabla;
    }

    static constexpr int kPartidos = 300;
    int m_nCambios = 0;  // coaches replaced after a match
};

TEST_F(ValorMedioDelEntrenador, ElValorAnotadoEsElDeSuRecorrido)
{
    const struct {
        void (*paso)(CEquipo*);
        const char* que;
    } casos[] = {
        {nullptr, "the team's own step, not installed"},
        {&ProcesarResultadoPropio, "the team's own step, installed"},
        {&PasoQueHaceMas, "an installed step that does more"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const std::vector<std::vector<uint32_t>> recorridos = JugarTabla(false, c.paso);
        const int cambios = m_nCambios;
        const std::vector<std::vector<uint32_t>> anotados = JugarTabla(true, c.paso);
        ASSERT_EQ(recorridos.size(), anotados.size());
        for (size_t i = 0; i < recorridos.size(); ++i)
            EXPECT_EQ(recorridos[i], anotados[i]) << "match " << i;
        EXPECT_EQ(m_nCambios, cambios);
    }
}

// Only while one is open, and only for a club without an office, is a noted value given back.
TEST_F(ValorMedioDelEntrenador, UnValorAnotadoSoloSirveMientrasEstaAbiertoYSinOficina)
{
    ASSERT_TRUE(CargarBaseDatos());
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    ASSERT_GE(equipos.GetNumEquiposReales(), 3);
    CEquipo* a = equipos.GetEquipoPosicion(0);
    CEquipo* b = equipos.GetEquipoPosicion(1);
    CEquipo* c = equipos.GetEquipoPosicion(2);
    CValoresMediosTrasPartido::Anotar(a, 50);
    EXPECT_EQ(CValoresMediosTrasPartido::Anotado(a), -1) << "noted with none open";
    {
        CValoresMediosTrasPartido valores;
        CValoresMediosTrasPartido::Anotar(a, 61);
        CValoresMediosTrasPartido::Anotar(b, 62);
        CValoresMediosTrasPartido::Anotar(c, 63);  // a third club of one match is not kept
        EXPECT_EQ(CValoresMediosTrasPartido::Anotado(a), 61);
        EXPECT_EQ(CValoresMediosTrasPartido::Anotado(b), 62);
        EXPECT_EQ(CValoresMediosTrasPartido::Anotado(c), -1);
        b->m_pOficina = new CHumanoEquipo();
        EXPECT_EQ(CValoresMediosTrasPartido::Anotado(b), -1) << "a club that took an office since";
        delete b->m_pOficina;
        b->m_pOficina = nullptr;
        {
            CValoresMediosTrasPartido otro;
            EXPECT_EQ(CValoresMediosTrasPartido::Anotado(a), -1) << "another match's";
        }
        EXPECT_EQ(CValoresMediosTrasPartido::Anotado(a), 61);
    }
    EXPECT_EQ(CValoresMediosTrasPartido::Anotado(a), -1);
}

}  // namespace
