// A network provider in memory for the channel tests: the test puts received messages in and reads what was sent.
#pragma once
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/lienzo/net.h"

namespace pruebared {

// Queues what the test passes to Llega and hands it out through Recibir in order of arrival, while
// Enviar and Expulsar only record their arguments for the test to read. No call waits or opens a
// socket, and opening a provider or session just reports success. The test picks the role with
// m_bHost and fills the lists the getters return.
class CRedMemoria : public CNet {
public:
    // Llega and Enviar fill this with braces by position, so the order of the fields matters.
    struct SMensaje {
        int32_t m_nTipo = 1;
        uint32_t m_nId = 0;  // sender (received) or destination (sent)
        std::vector<uint8_t> m_aBytes;
        std::string m_sNombre;  // the player's name for kinds 2 and 3
    };
    std::deque<SMensaje> m_aEntrantes;
    std::vector<SMensaje> m_aEnviados;
    std::vector<uint32_t> m_aExpulsados;
    // Also decides the own id: 1 as host, the same as GetIdServidor, and 2 as a joiner.
    bool m_bHost = true;
    bool m_bSesionCerrada = false;
    SJugadorRed m_Ultimo;
    std::vector<SProveedorRed> m_aP;
    // Returned by both GetListaAuxiliar and GetJugadores, so filling it changes both.
    std::vector<SJugadorRed> m_aJ;
    std::vector<SSesionRed> m_aS;

    // The name must not be null, since a std::string is built from it.
    void Llega(uint32_t de, std::vector<uint8_t> bytes, int32_t tipo = 1, const char* nombre = "")
    {
        m_aEntrantes.push_back({tipo, de, std::move(bytes), nombre});
    }

    bool Inicializar(void*) override { return true; }
    void Finalizar() override {}
    const std::vector<SProveedorRed>& GetProveedores() override { return m_aP; }
    const char* GetNombreProveedor() override { return "memoria"; }
    bool ElegirProveedor(const SProveedorRed*, const char*, void*) override { return true; }
    bool ElegirProveedorPorIndice(int, const char*, void*) override { return true; }
    void SoltarProveedor() override {}
    bool HayProveedor() override { return true; }
    bool ConsultaProveedor() override { return false; }
    const std::vector<SJugadorRed>& GetListaAuxiliar() override { return m_aJ; }
    const std::vector<SSesionRed>& GetSesiones() override { return m_aS; }
    const char* GetNombreSesion() override { return ""; }
    bool CrearSesion(const char*, void*, void*) override { return true; }
    bool GetGuidSesion(uint8_t*) override { return false; }
    bool UnirseSesion(const SSesionRed*, const char*) override { return true; }
    bool UnirseSesionPorIndice(int, const char*) override { return true; }
    bool CerrarSesion() override
    {
        m_bSesionCerrada = true;
        return false;
    }
    bool EnumerarSesiones() override { return false; }
    const std::vector<SJugadorRed>& GetJugadores() override { return m_aJ; }
    const char* GetNombrePropio() override { return ""; }
    char* GetNombreJugador(char* s, uint32_t) override
    {
        s[0] = 0;
        return s;
    }
    uint32_t GetIdPropio() override { return m_bHost ? 1 : 2; }
    bool Expulsar(uint32_t id) override
    {
        m_aExpulsados.push_back(id);
        return true;
    }
    bool EsHost(void*) override { return m_bHost; }
    // The peers' addresses as a provider names them (none by default).
    std::map<uint32_t, std::string> m_aDirecciones;
    bool TextoDireccionJugador(uint32_t id, char* texto, size_t tam) override
    {
        const auto it = m_aDirecciones.find(id);
        // With no room not even the terminating zero could be written, so a size of 0 fails like
        // an unknown id.
        if (it == m_aDirecciones.end() || tam == 0)
            return false;
        std::snprintf(texto, tam, "%s", it->second.c_str());
        return true;
    }
    const SJugadorRed& GetUltimoRemitente() override { return m_Ultimo; }
    uint32_t GetIdServidor() override { return 1; }
    bool HayMensajes() override { return !m_aEntrantes.empty(); }
    bool Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t) override
    {
        const auto* p = static_cast<const uint8_t*>(datos);
        // Copies the bytes, so the caller may reuse its buffer; the kind is 1 whatever was sent.
        m_aEnviados.push_back({1, destino, std::vector<uint8_t>(p, p + bytes), ""});
        return true;
    }
    uint32_t TamanoSiguiente() override
    {
        // A waiting message without bytes also gives 0; HayMensajes tells it from an empty queue.
        return m_aEntrantes.empty() ? 0 : static_cast<uint32_t>(m_aEntrantes.front().m_aBytes.size());
    }
    int32_t Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes) override
    {
        if (m_aEntrantes.empty())
            return 0;
        SMensaje& m = m_aEntrantes.front();
        // A short buffer leaves the message queued and reports the size needed: for 7 bytes with
        // room for 4, bytes becomes 7 and the result is 0, and a second call with room for 7 takes
        // it.
        if (bytes < m.m_aBytes.size()) {
            bytes = static_cast<uint32_t>(m.m_aBytes.size());
            return 0;
        }
        remitente = m.m_nId;
        bytes = static_cast<uint32_t>(m.m_aBytes.size());
        // Messages such as a player leaving may have no bytes, and memcpy must not get a null
        // pointer even for a length of 0.
        if (bytes)
            std::memcpy(buffer, m.m_aBytes.data(), bytes);
        // Starts from a new record so that nothing of the previous sender remains.
        m_Ultimo = SJugadorRed{};
        m_Ultimo.m_nId = m.m_nId;
        std::strncpy(m_Ultimo.m_szNombre, m.m_sNombre.c_str(), 255);
        // m refers to the front element, which pop_front destroys, so the kind is copied first.
        const int32_t tipo = m.m_nTipo;
        m_aEntrantes.pop_front();
        return tipo;
    }
};

// A message as the channel frames it: category, name length, name, body.
inline std::vector<uint8_t> Mensaje(uint8_t categoria, const std::string& nombre, std::vector<uint8_t> cuerpo)
{
    // The length goes low byte first: a name of 300 characters gives 44, 1.
    std::vector<uint8_t> m = {categoria, static_cast<uint8_t>(nombre.size()), static_cast<uint8_t>(nombre.size() >> 8)};
    m.insert(m.end(), nombre.begin(), nombre.end());
    m.insert(m.end(), cuerpo.begin(), cuerpo.end());
    return m;
}

}  // namespace pruebared
