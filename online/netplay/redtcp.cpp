#include "online/netplay/redtcp.h"

#include <cstring>

#include "platform/lienzo/netmotor.h"

bool CNetTCPJuegoRed::UnirseSesion(const SSesionRed* sesion, const char* jugador)
{
    m_bPerdidaAvisada = false;
    m_bUnido = CNetTCPSockets::UnirseSesion(sesion, jugador);
    return m_bUnido;
}

bool CNetTCPJuegoRed::CerrarSesion()
{
    m_bUnido = false;
    m_bPerdidaAvisada = false;
    return CNetTCPSockets::CerrarSesion();
}

const std::vector<SJugadorRed>& CNetTCPJuegoRed::GetJugadores()
{
    const std::vector<SJugadorRed>& otros = CNetTCPSockets::GetJugadores();
    m_aTodos.clear();
    if (EsHost(nullptr)) {
        SJugadorRed yo;
        yo.m_nId = kIdServidor;
        std::strncpy(yo.m_szNombre, GetNombrePropio(), sizeof yo.m_szNombre - 1);
        m_aTodos.push_back(yo);
        m_aTodos.insert(m_aTodos.end(), otros.begin(), otros.end());
    } else if (m_bUnido && GetIdPropio() != 0 && Conectado()) {
        SJugadorRed host;
        host.m_nId = kIdServidor;
        m_aTodos.push_back(host);
        SJugadorRed yo;
        yo.m_nId = GetIdPropio();
        std::strncpy(yo.m_szNombre, GetNombrePropio(), sizeof yo.m_szNombre - 1);
        m_aTodos.push_back(yo);
    }
    return m_aTodos;
}

bool CNetTCPJuegoRed::Enviar(uint32_t destino, const void* datos, uint32_t bytes, uint32_t flags)
{
    if (destino != 0)
        return CNetTCPSockets::Enviar(destino, datos, bytes, flags);
    if (!EsHost(nullptr))
        return CNetTCPSockets::Enviar(kIdServidor, datos, bytes, flags);
    bool enviado = true;
    for (const SJugadorRed& j : CNetTCPSockets::GetJugadores())
        enviado = CNetTCPSockets::Enviar(j.m_nId, datos, bytes, flags) && enviado;
    return enviado;
}

bool CNetTCPJuegoRed::HostPerdido()
{
    return m_bUnido && !m_bPerdidaAvisada && !EsHost(nullptr) && !Conectado();
}

bool CNetTCPJuegoRed::HayMensajes()
{
    return CNetTCPSockets::HayMensajes() || HostPerdido();  // the lost-session notice carries no bytes
}

int32_t CNetTCPJuegoRed::Recibir(uint32_t& remitente, void* buffer, uint32_t& bytes)
{
    if (CNetTCPSockets::HayMensajes())
        return CNetTCPSockets::Recibir(remitente, buffer, bytes);
    if (HostPerdido()) {
        m_bPerdidaAvisada = true;
        remitente = kIdServidor;
        bytes = 0;
        return kMensajeSesionPerdida;
    }
    return kMensajeNinguno;
}

bool CNetTCPJuegoRed::Sondear(int32_t)
{
    Procesar();
    return HayProveedor() && (EsHost(nullptr) || !m_bUnido || Conectado());
}

void InstalarProveedoresRed()
{
    PonerFabricaProveedorRed(kProveedorRedTCP, []() -> CNet* { return new CNetTCPJuegoRed; });
}
