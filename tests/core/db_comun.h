// Shared fixtures of the database tests: a temporary game folder with a game
// context, records turned into bytes and back, and the small sample world
// built once for the whole test program.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comun/carpeta_juego_mientras.h"
#include "comun/carpeta_temporal.h"
#include "core/archivofdi.h"
#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/escritorfdi.h"
#include "core/flujomemoria.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"

namespace bd {

// Bytes that a record's writer produces.
template <class F>
std::vector<uint8_t> Bytes(F escribir)
{
    CFlujoMemoria f;
    escribir(f);
    return f.Bytes();
}

// A reader over bytes (the bytes must outlive it).
inline void Abrir(CNXReadBinaryFile& lector, const std::vector<uint8_t>& bytes)
{
    lector.OpenMemory(bytes.data(), static_cast<int32_t>(bytes.size()));
}

// The folder of the small sample world, written on first use and removed
// when the test program ends.
const std::string& MundoPequeno();
// The folder of the full sample world, likewise.
const std::string& MundoCompleto();

}  // namespace bd

// A test with its own empty game folder (with "dbdat\editor") and a game
// context on this thread; the run-time generator restarts at seed 1.
class PruebaBD : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sCarpeta = CarpetaTemporalNueva("klb-bd");
        ASSERT_FALSE(m_sCarpeta.empty());
        m_CarpetaJuego.emplace(m_sCarpeta);
        std::filesystem::create_directories(m_sCarpeta + "/dbdat/editor");
        CrearContextoJuego();
        klb_srand(1);
    }
    void TearDown() override
    {
        DestruirCacheArchivos();
        DestruirContextoJuego();
        m_CarpetaJuego.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_sCarpeta, ec);
    }

    std::string Real(const std::string& nombre) const { return m_sCarpeta + "/" + nombre; }
    void EscribirFichero(const std::string& nombre, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream f(Real(nombre), std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> LeerFichero(const std::string& nombre) const
    {
        std::ifstream f(Real(nombre), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }

    std::string m_sCarpeta;
    std::optional<CCarpetaJuegoMientras> m_CarpetaJuego;  // the game folder while the case runs
};

// A test that runs in a game folder holding a copy of the small sample world.
class PruebaMundoPequeno : public PruebaBD {
protected:
    void SetUp() override
    {
        PruebaBD::SetUp();
        std::filesystem::copy(bd::MundoPequeno(), m_sCarpeta,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
};

// Fake competitions' identity, kind, country and clubs answered through the competitions' hooks
// from the records `De(competition)` finds (with `id`, `liga`, `pais` and `equipos`).
template <auto De>
void EnlazarCompeticionesFalsas(CEnlaceCompeticiones& e)
{
    e.m_pId = [](const CCompeticion* c) { return De(const_cast<CCompeticion*>(c)).id; };
    e.m_pEsLiga = [](CCompeticion* c) { return De(c).liga; };
    e.m_pPais = [](CCompeticion* c) { return De(c).pais; };
    e.m_pEsParticipante = [](CCompeticion* c, uint32_t equipo) {
        for (uint32_t x : De(c).equipos)
            if (x == equipo)
                return true;
        return false;
    };
}
