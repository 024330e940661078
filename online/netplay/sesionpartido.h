// A networked match's link as the simulator sees it, over the network session: the ready
// messages of the wait, the match messages in numbered batches stamped with the match tick, and
// the machines' numbers told apart by who sent what.
//
// The machines' numbers are the server's to give, never a peer's to claim: the session's server is
// machine 1 and the other players of its list follow it in the list's order, 2, 3, ..., as its start
// message numbers them (CSesionRedServidor::Arrancar); the list is the host's, the same on every
// machine. A ready message that names another number than its sender's is dropped, and the
// players of the session beyond the match's machines take no part in it.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "online/netplay/sesionred.h"
#include "simulator/cargador.h"

class CSesionRedPartido : public CSesionRedSim {
public:
    // The session must be connected (its player list taken); `maquina` is this machine's number
    // (1 the authoritative side; a follower's is the one the server's start message gave it) and
    // `maquinas` how many machines play the match (the first of the session's list, 1 to 255).
    CSesionRedPartido(CSesionRed& sesion, int maquina, int maquinas);

    void EnviarListo(int jugador) override;
    bool Recibir(SMensajeRedSim& m, uint32_t ms) override;
    bool Enviar(const void* datos, int longitud) override;
    bool EnviarSinSecuencia(const void* datos, int longitud) override;
    bool EnviarA(int maquina, const void* datos, int longitud) override;
    bool RecibirMensaje(std::vector<uint8_t>& datos, uint32_t& lote, int& maquina) override;
    void Vaciar(uint32_t lote) override;
    bool Perdida() const override { return m_bPerdida; }
    int IntervaloEnvio() const override;
    // A follower's keys, heartbeats and requests leave at the end of each of its ticks (the
    // authoritative side flushes its own batches as it fills them).
    void FinTick(uint32_t tick) override;

    // The machine number a player of the session was found to be (0 when not known).
    int MaquinaDe(uint32_t jugador) const;
    // The match messages dropped because of their sender: on a follower another machine than the
    // authoritative side (a ready message aside), on the authoritative side a player of the session
    // that is no machine of the match.
    uint32_t Ajenos() const { return m_nAjenos; }
    // The ready messages dropped because they named another machine than their sender's.
    uint32_t ListosFalsos() const { return m_nListosFalsos; }

private:
    struct SPendiente {
        std::vector<uint8_t> m_aDatos;
        uint32_t m_nLote = 0;
        int m_nMaquina = 0;
    };
    // Moves what the session has received into the queue; false when nothing came.
    bool Tomar();

    CSesionRed& m_Sesion;
    int m_nMaquina;
    // Player id of each machine number (0 none); machine 1 is the session's server.
    uint32_t m_anJugador[256] = {};
    // True for the first few dropped messages, which are said on standard error.
    bool DecirDescarte();
    std::deque<SPendiente> m_aCola;
    bool m_bPerdida = false;
    // The first of them are said on standard error; a flood is only counted.
    static constexpr uint32_t kMaxAjenosDichos = 8;
    uint32_t m_nAjenos = 0;
    uint32_t m_nListosFalsos = 0;
    uint32_t m_nDescartesDichos = 0;
};
