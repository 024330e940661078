// The TCP/IP connection of play between machines: the program's TCP provider with relaying on,
// listing every machine of the session, sending to all with destination 0, and telling a client
// that the host is gone.
#pragma once
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "online/red/nettcp.h"

// The host's list of the session's machines as it travels to every client, in a data frame whose
// sender is 0: u32 count, then each machine's u32 id and its name in 64 bytes (terminated).
constexpr uint32_t kRemitenteListaRed = 0;
constexpr size_t kBytesNombreListaRed = 64;
std::vector<uint8_t> CodificarListaRed(const std::vector<SJugadorRed>& jugadores);
// False for a list that is not exactly that: a count over the session's room, a size that does
// not match it, an id 0 or repeated, or a name not terminated within its field.
bool DecodificarListaRed(const uint8_t* datos, size_t bytes, std::vector<SJugadorRed>& jugadores);

class CNetTCPJuegoRed : public CNetTCPSockets {
public:
    CNetTCPJuegoRed() { PonerRelevo(true); }

    // The host's own name comes as the first reserved value (the session's player name).
    bool CrearSesion(const char* nombre, void* jugador, void* reservado) override;
    bool UnirseSesion(const SSesionRed* sesion, const char* jugador) override;
    bool CerrarSesion() override;
    // Every machine of the session in the host's order: the host (id 1) first, then the joined
    // machines. A client knows the others from the host's list, and until the first one comes,
    // the host and itself.
    const std::vector<SJugadorRed>& GetJugadores() override;
    // Destination 0 is every other machine of the session (a client's go through the host).
    bool Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t flags) override;
    bool HayMensajes() override;
    // A client turns the host's lists into join and leave notices of the other clients.
    int32_t Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes) override;
    bool Sondear(int32_t) override;
    uint32_t GetProveedorActivo() override { return HayProveedor() ? 1 : 0; }

private:
    // A client whose link to the host went down reports it once, as a lost session.
    bool HostPerdido();
    // The host sends its list to every client when the session's machines changed.
    void DifundirLista();
    // A client takes the host's lists waiting at the head of what came.
    void TomarListas();

    std::vector<SJugadorRed> m_aTodos;
    std::vector<SJugadorRed> m_aListaHost;       // a client: the host's last list
    std::vector<SJugadorRed> m_aListaDifundida;  // the host: the list last sent
    std::deque<std::pair<int32_t, uint32_t>> m_aAvisos;  // a client: notices made from the lists
    char m_szNombreHost[256] = {};
    bool m_bUnido = false;
    bool m_bPerdidaAvisada = false;
};

// Installs the providers of play between machines into the engine's network object.
void InstalarProveedoresRed();
