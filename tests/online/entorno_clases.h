// The online data classes' tests: the small world loaded with the club model and its call-up
// dates, no match shown; most of them also create the game's competitions and begin the season. An
// object's body written to bytes and read back from them as the links carry it. Over a memory
// network: the database with a host whose user table the test fills, a message channel, the
// league's clubs managed by peers of the session.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "club/instalarclub.h"
#include "comun/temporadas_mundo.h"
#include "core/cargabasedatos.h"
#include "core/fechasconvocatoria.h"
#include "core/flujomemoria.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "online/data/base.h"
#include "platform/lienzo/lectorbinario.h"
#include "red_memoria.h"

class PruebaClasesOnline : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo&) override {}

    void CargarMundo()
    {
        PruebaTemporadasMundo::SetUp();
        InstalarClub();
        ASSERT_TRUE(CargarBaseDatos());
        ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
        CContextoJuego::m_bMostrarPartidos = 0;
    }

    // The world, then the game's competitions and the season begun on its first date.
    void EmpezarTemporada()
    {
        ASSERT_NO_FATAL_FAILURE(CargarMundo());
        Lista().CrearCompeticionesPartida();
        CContextoJuego::m_pListaEquipos->IniciarTemporada();
        Lista().PrimeraFecha(*CContextoJuego::m_pFechaActual);
    }

    // The object's body as written to a link; `ok` takes what the writing answered.
    static std::vector<uint8_t> Escribir(CVTDABase& o, bool* ok = nullptr)
    {
        CFlujoMemoria f;
        const bool r = o.EscribirDatos(f);
        if (ok)
            *ok = r;
        return f.Bytes();
    }
    // The object read from a body; `posicion` takes how far the reading got.
    static bool Leer(CVTDABase& o, const std::vector<uint8_t>& bytes, int32_t* posicion = nullptr)
    {
        CNXReadBinaryFile f;
        EXPECT_TRUE(f.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size())));
        const bool r = o.LeerDatos(f);
        if (posicion)
            *posicion = f.GetPosition();
        return r;
    }
};

// The session's user table as the database's host answers it: team -> peer; every peer may log in
// and write.
class CAnfitrionDuenos : public CAnfitrionBD {
public:
    std::vector<std::pair<uint32_t, int32_t>> m_aDuenos;
    bool PuedeAutenticar(uint32_t) override { return true; }
    bool PuedeEscribir(uint32_t, FabricaVTDA, uint32_t) override { return true; }
    int EventosServidorEnCola() override { return 0; }
    void BombearSesiones() override {}
    bool EnlaceVivo() override { return true; }
    int32_t PropietarioDeEquipo(uint32_t equipo) const override
    {
        for (const auto& [e, u] : m_aDuenos)
            if (e == equipo)
                return u;
        return -1;
    }
};

class PruebaClasesEnRed : public PruebaClasesOnline {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(EmpezarTemporada());
        m_Bd.PonerAnfitrion(&m_Anfitrion);
        m_pRed = std::make_unique<pruebared::CRedMemoria>();
        m_pCanal = std::make_unique<CCanalMensajes>(m_pRed.get());
    }
    void TearDown() override
    {
        m_pCanal.reset();
        m_pRed.reset();
        CContextoJuego::m_bClienteOnline = 0;
        PruebaTemporadasMundo::TearDown();
    }
    // The league's i-th club.
    CEquipo* Club(int i)
    {
        CCompeticion* liga = Lista().Buscar(1000);
        return liga ? CContextoJuego::m_pListaEquipos->GetEquipo(liga->GetEquipo(i)) : nullptr;
    }
    // A human manager for the league's i-th club, run by peer `usuario` in the session.
    CEquipo& Manager(int i, uint32_t usuario)
    {
        CEquipo* club = Club(i);
        EXPECT_NE(club, nullptr);
        const int k = CContextoJuego::m_pListaManagers->GetNum();
        CManager* m = CContextoJuego::m_pListaManagers->Add();
        m->m_nEquipo = club->m_nId;
        club->AsignarManager(static_cast<uint32_t>(k));
        EXPECT_TRUE(PrepararOficinaClub(*club, static_cast<uint32_t>(k)));
        m_Anfitrion.m_aDuenos.push_back({club->m_nId, static_cast<int32_t>(usuario)});
        return *club;
    }
    // An object of the class linked as a transfer links it: this side host or client, the peer the
    // other end.
    void Enlazar(CVTDABase& o, bool host, uint32_t peer)
    {
        m_pRed->m_bHost = host;
        o.m_pCanal = m_pCanal.get();
        o.m_pBD = &m_Bd;
        o.m_nIdPeer = peer;
    }

    CVTDADB m_Bd;
    CAnfitrionDuenos m_Anfitrion;
    std::unique_ptr<pruebared::CRedMemoria> m_pRed;
    std::unique_ptr<CCanalMensajes> m_pCanal;
};
