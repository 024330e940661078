// The TCP/IP connection of play between machines: the program's TCP provider with relaying on,
// listing every machine of the session, sending to all with destination 0, and telling a client
// that the host is gone.
#pragma once
#include <vector>

#include "online/red/nettcp.h"

class CNetTCPJuegoRed : public CNetTCPSockets {
public:
    CNetTCPJuegoRed() { PonerRelevo(true); }

    bool UnirseSesion(const SSesionRed* sesion, const char* jugador) override;
    bool CerrarSesion() override;
    // The host (id 1) and the joined machines; a client lists the host and itself (it learns no
    // other client: a session of two machines).
    const std::vector<SJugadorRed>& GetJugadores() override;
    // Destination 0 is every other machine of the session.
    bool Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t flags) override;
    bool HayMensajes() override;
    int32_t Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes) override;
    bool Sondear(int32_t) override;
    uint32_t GetProveedorActivo() override { return HayProveedor() ? 1 : 0; }

private:
    // A client whose link to the host went down reports it once, as a lost session.
    bool HostPerdido();

    std::vector<SJugadorRed> m_aTodos;
    bool m_bUnido = false;
    bool m_bPerdidaAvisada = false;
};

// Installs the providers of play between machines into the engine's network object.
void InstalarProveedoresRed();
