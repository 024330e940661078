// The sound library for the match sound's tests: a small bank written to a temporary game folder,
// the library opened on its silent output, a fake clock the test moves, and the record of every
// sound started (channel, sources, properties, loop).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "platform/tq4/tq4.h"
#include "simulator/sound/sonidopartido.h"

namespace sonidoprueba {

// One sound started: its channel, first id and parameter, volume, loop flag, and all its ids.
struct SInicio {
    int nCanal = -1;
    int nId = -1;
    int nParam = -1;
    int nVolumen = 0;
    bool bBucle = false;
    std::vector<std::pair<int, int>> fuentes;  // (id, first parameter) of each part
};

// The sides of the tests' match: home 100 of country 22, away 200 of country 3.
inline void PonerLadosPrueba(SDatosSonidoPartido& d)
{
    d.anEquipos[0] = 100;
    d.anEquipos[1] = 200;
    d.anPaises[0] = 22;
    d.anPaises[1] = 3;
}

}  // namespace sonidoprueba

class BibliotecaSonidoPrueba : public CarpetaJuegoTemporal {
protected:
    // Clips of one second at volume 90 for every plain id, unless the test says otherwise.
    std::map<int, int> m_Planos;                      // id -> volume
    std::map<int, std::vector<int>> m_Tablas;         // id -> keys
    std::map<int, uint8_t> m_Banderas;                // id -> flags
    uint32_t m_nMuestras = kTQ4FrecuenciaBanco;       // the clips' length

    // Called before the bank is written.
    virtual void Banco() {}

    void SetUp() override
    {
        CarpetaJuegoTemporal::SetUp();
        Banco();
        CTQ4EscritorBanco w;
        const uint32_t clip = w.AniadirClip(TQ4Pcm(m_nMuestras, 1000), ETQ4Codec::Pcm16);
        for (const auto& [id, volumen] : m_Planos) {
            auto b = m_Banderas.find(id);
            w.AniadirClipEntrada(id, clip, static_cast<uint8_t>(volumen), b == m_Banderas.end() ? 0 : b->second, 0);
        }
        for (const auto& [id, claves] : m_Tablas) {
            std::vector<STQ4Fila> filas;
            for (int k : claves)
                filas.push_back({static_cast<uint16_t>(k), clip});
            w.AniadirTabla(id, filas, 90, 0, 2);
        }
        ASSERT_TRUE(w.Escribir("SFX.dat"));
        ASSERT_TRUE(m_Lib.Create());
        ASSERT_TRUE(m_Lib.Init(CTQ4File("SFX.dat"), nullptr, TQ4_NDevices() - 1, 0, 2, ""));
        m_Lib.SetClock([this] { return m_nAhora; });
        m_Lib.SetRecorder([this](const STQ4Inicio& i) {
            sonidoprueba::SInicio s;
            s.nCanal = i.nCanal;
            s.nId = i.fuentes.empty() ? -1 : i.fuentes[0].nId;
            s.nParam = i.fuentes.empty() ? -1 : i.fuentes[0].nParam[0];
            s.nVolumen = i.bSilencio ? 0 : i.props.nVolumen;
            s.bBucle = i.bBucle;
            for (const TSoundSource& f : i.fuentes)
                s.fuentes.emplace_back(f.nId, f.nParam[0]);
            m_Inicios.push_back(s);
        });
        TQ4_Manager() = &m_Lib;
    }

    void TearDown() override
    {
        TQ4_Manager() = nullptr;
        m_Lib.Destroy();
        CarpetaJuegoTemporal::TearDown();
    }

    // One update of a match sound: the clock moves 200 ms, the running values are fed as the
    // simulator feeds them (0-0 in the first half, no rain), then by `feed`, and the ticks go by
    // until the sound has done its work.
    void ActualizacionSonido(CSonidoPartido& s, const std::function<void(CSonidoPartido&)>& feed = {})
    {
        m_nAhora += 200;
        s.m_nTicks += 6;
        s.m_nGoles[0] = s.m_nGoles[1] = 0;
        s.m_nPeriodo = 1;
        s.m_nLluvia = 0;
        if (feed)
            feed(s);
        const int antes = s.Actualizaciones();
        for (int i = 0; i < 6 && s.Actualizaciones() == antes; ++i)
            s.Actualizar();
    }

    // Ids started since the last Olvidar.
    std::vector<int> Ids() const
    {
        std::vector<int> v;
        for (const auto& i : m_Inicios)
            v.push_back(i.nId);
        return v;
    }
    void Olvidar() { m_Inicios.clear(); }
    // The volume a channel is sliding to (read far in the future), and where it is now.
    int Destino(uint32_t canal)
    {
        const uint32_t ahora = m_nAhora;
        m_nAhora += 100000;
        TSoundProperties p;
        const bool ok = m_Lib.GetChannelProperties(&p, canal);
        m_nAhora = ahora;
        return ok ? p.nVolumen : -1;
    }
    int VolumenAhora(uint32_t canal) const
    {
        TSoundProperties p;
        return m_Lib.GetChannelProperties(&p, canal) ? p.nVolumen : -1;
    }

    CTQ4SoundManager m_Lib;
    uint32_t m_nAhora = 1000;
    std::vector<sonidoprueba::SInicio> m_Inicios;
};
